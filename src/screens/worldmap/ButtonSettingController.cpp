/*
 * Passes a tap to UIManager, which toggles the settings popup and plays the click sound.
 */
#include "screens/worldmap/ButtonSettingController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap {

void ButtonSettingController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->OnClickSettingButton();
}

}  // namespace WorldMap
