/*
 * Opens the rating link on a tap; once the curtain is closing, the tap ends after the base
 * handling, with no link and no sound.
 */
#include "screens/mainmenu/ButtonRateController.h"

#include "audio/UISoundManager.h"
#include "engine/Device.h"
#include "foundation/Constant.h"
#include "screens/ChangeSceneEffect.h"

namespace MainMenu {

void ButtonRateController::OnClick() {
    BaseButton::OnClick();
    if (ChangeSceneEffect::Instance()->isCLosing) return;
    engine::Device::OpenURL(Constant::Link::Rate());
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

}  // namespace MainMenu
