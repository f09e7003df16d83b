#pragma once

namespace app {

// Adds the tower sections to the automation dump: "towers" (the tower on every build point),
// "menu" (the tower menu and its shown buttons) and "board" (the description board). Sections
// without their objects are left out. Safe to call more than once.
void RegisterMenuDump();

}  // namespace app
