#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
namespace Unit::Tower {
class TowerOption;
class UnitInfomationController;
}  // namespace Unit::Tower

// The battle's tower menu: the radial menu over a build point and the description board beside
// it, on their own screen overlay ("TowerMenuCanvas", drawn over the HUD and under popups).
namespace content {

// Sorting order of the menu's overlay: above the HUD (0), below the popups.
constexpr int kTowerMenuCanvasOrder = 2;

// Makes the menu and the board in the current scene, with the tower templates it reads costs and
// pictures from, and points the battle restart's clearing at the build points. Objects and
// their names: "TowerOption" (menu area) with "buildTower1" … "buildTower4", "upgrade",
// "upgrade1", "upgrade2", "sell", "mainTowerFunction0" … "mainTowerFunction5"; "ActionDescription"
// (the board).
Unit::Tower::TowerOption* BuildTowerMenu();

// Every picture the menu, the board and the unit information popup show besides the towers' own
// button icons.
std::vector<std::string> TowerMenuSprites();

// The unit information popup under `parent` (a screen overlay), hidden; the HUD shows it.
Unit::Tower::UnitInfomationController* BuildUnitInfoPopup(engine::GameObject* parent);

}  // namespace content
