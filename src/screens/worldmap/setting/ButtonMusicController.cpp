/*
 * Ties the toggle's isOn to Config's music switch: GetStatus reads it, SetStatus writes it back,
 * and a click sounds after the toggle's own handling.
 */
#include "screens/worldmap/setting/ButtonMusicController.h"

#include "audio/UISoundManager.h"
#include "foundation/Config.h"

void ButtonMusicController::GetStatus() {
    isOn = Config::Instance().isMusicOn;
}

void ButtonMusicController::SetStatus() {
    Config::Instance().SetMusic(isOn);
}

void ButtonMusicController::OnClick() {
    ToggleButton::OnClick();
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}
