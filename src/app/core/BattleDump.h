#pragma once

namespace app {

// Adds the battle's sections to the automation dump: "camera" (the camera state's name),
// "mission" (the running mission, in any scene), "battle" (the battle manager's values) and
// "enemies" (the enemies on the field, in creation order). Sections without their system are left
// out. Safe to call more than once.
void RegisterBattleDump();

}  // namespace app
