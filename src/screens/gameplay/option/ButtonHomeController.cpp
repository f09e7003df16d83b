/*
 * A tap only brings up the quit popup and plays the click; nothing here leaves the battle.
 */
#include "screens/gameplay/option/ButtonHomeController.h"

#include "audio/UISoundManager.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay::UI::Option {

void ButtonHomeController::OnClick() {
    UIManager::Instance()->ShowQuitPopup();
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

}  // namespace Gameplay::UI::Option
