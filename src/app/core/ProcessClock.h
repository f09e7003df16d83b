#pragma once

namespace app {

// Milliseconds since the program was loaded (taken while static objects are made, before main),
// for the start-up figures: the first frame drawn and the first interactive main menu.
double MsSinceProcessStart();

}  // namespace app
