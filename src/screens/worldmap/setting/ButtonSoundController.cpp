#include "screens/worldmap/setting/ButtonSoundController.h"

#include "audio/UISoundManager.h"
#include "foundation/Config.h"

void ButtonSoundController::GetStatus() {
    isOn = Config::Instance().isSoundOn;
}

void ButtonSoundController::SetStatus() {
    Config::Instance().SetSound(isOn);
}

void ButtonSoundController::OnClick() {
    ToggleButton::OnClick();
    // After the switch, so turning sound back on is heard at once.
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}
