/*
 * Hands the credits popup to the shared show and hide helpers, looking its reference up on each
 * call.
 */
#include "screens/mainmenu/UIManager.h"

#include "engine/RefRemapper.h"

namespace MainMenu {

void UIManager::RemapReferences(engine::RefRemapper& remap) {
    remap(credit);
}

void UIManager::ShowCreditPopup() {
    ShowPopup(credit.Get());
}

void UIManager::HideCreditPopup() {
    HidePopup(credit.Get());
}

}  // namespace MainMenu
