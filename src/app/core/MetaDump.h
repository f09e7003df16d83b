#pragma once

namespace app {

// The state dump's `popups` (names of the open popups, in the order they were made) and `player`
// (the saved record and the sound switches) sections.
void RegisterMetaDump();

}  // namespace app
