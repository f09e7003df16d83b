/*
 * Passes a tap to UIManager's ShowUpgrade, which does nothing while no upgrade screen is set.
 */
#include "screens/worldmap/ButtonUpgradeController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap {

void ButtonUpgradeController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->ShowUpgrade();
}

}  // namespace WorldMap
