/*
 * Passes a tap to UIManager's HideUpgrade, which acts only while the upgrade screen is open.
 */
#include "screens/worldmap/upgrade/ButtonBackController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap::Upgrade {

void ButtonBackController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->HideUpgrade();
}

}  // namespace WorldMap::Upgrade
