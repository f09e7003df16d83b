#pragma once

namespace app {

// Connects the game's content to the loop and the automation script. Tests call it too.
void InstallContent();

}  // namespace app
