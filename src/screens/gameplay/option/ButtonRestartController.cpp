/*
 * A tap only brings up the restart popup and plays the click; the mission is not touched here.
 */
#include "screens/gameplay/option/ButtonRestartController.h"

#include "audio/UISoundManager.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay::UI::Option {

void ButtonRestartController::OnClick() {
    UIManager::Instance()->ShowRestartPopup();
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

}  // namespace Gameplay::UI::Option
