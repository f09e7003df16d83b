#pragma once
#include <iosfwd>

namespace app {

// Connects the game's content to the loop and the automation script. Tests call it too.
void InstallContent();

// `--check-content`: every problem on its own line; 1 if there is any.
int CheckContent(std::ostream& out);

}  // namespace app
