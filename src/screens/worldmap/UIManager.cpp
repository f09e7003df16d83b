/*
 * Opens and closes the world map's popups with their sounds, and directs the back key. The map's
 * buttons call these methods, and Update sends the back key through the same ones, so a popup
 * closes alike either way. When nothing is open, the back key goes on to WorldMapManager.
 */
#include "screens/worldmap/UIManager.h"

#include "audio/UISoundManager.h"
#include "engine/Input.h"
#include "engine/RefRemapper.h"
#include "screens/ComingSoonPopup.h"
#include "screens/worldmap/WorldMapManager.h"

namespace WorldMap {
namespace {
// An unset reference counts as closed, so the back key passes over it.
bool IsOpen(const BasePopup* popup) {
    return popup && popup->IsShow();
}
}  // namespace

void UIManager::RemapReferences(engine::RefRemapper& remap) {
    remap(setting);
    remap(encyclopedia);
    remap(shop);
    remap(upgrade);
    remap(comingSoon);
}

void UIManager::OnClickSettingButton() {
    // The settings button, the back key and a release outside the popup all arrive here, so the
    // popup's present state decides whether this opens or closes it.
    TogglePopup(setting.Get());
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void UIManager::ShowEncyclopedia() {
    ShowPopup(encyclopedia.Get());
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupOpen);
}

void UIManager::HideEncycopedia() {
    HidePopup(encyclopedia.Get());
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupClose);
}

void UIManager::ShowShop() {
    BasePopup* s = shop.Get();
    // Returning here also keeps the opening sound from playing when there is no shop to open.
    if (!s) return;
    s->Show();
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupOpen);
}

void UIManager::HideShop() {
    BasePopup* s = shop.Get();
    if (!s) return;
    s->Hide();
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupClose);
}

void UIManager::ShowUpgrade() {
    if (!upgrade.Get()) return;
    ShowPopup(upgrade.Get());
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupOpen);
}

void UIManager::HideUpgrade() {
    // Keeps the closing sound from playing for a screen that is unset or already closed.
    if (!IsOpen(upgrade.Get())) return;
    HidePopup(upgrade.Get());
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupClose);
}

void UIManager::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    // The chain stops at its first match, so one press closes one popup and never also leaves the
    // map.
    if (ComingSoonPopup* soon = comingSoon.Get(); soon && soon->IsShown()) {
        soon->OnClickOK();
    } else if (IsOpen(setting.Get())) {
        OnClickSettingButton();
    } else if (IsOpen(encyclopedia.Get())) {
        HideEncycopedia();
    } else if (IsOpen(shop.Get())) {
        HideShop();
    } else if (IsOpen(upgrade.Get())) {
        HideUpgrade();
    } else {
        // LoadMainMenu ignores the call while the curtain is closing, so pressing back repeatedly
        // is harmless.
        WorldMapManager::Instance()->LoadMainMenu();
    }
}

}  // namespace WorldMap
