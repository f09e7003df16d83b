/*
 * Closes the quit popup on a tap. While the end board is playing, the tap returns before the popup
 * and the sound; when no board resolves, the popup still closes.
 */
#include "screens/gameplay/quitpopup/ButtonCancelController.h"

#include "audio/UISoundManager.h"
#include "engine/RefRemapper.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay::UI::QuitPopup {

void ButtonCancelController::OnClick() {
    const EndGameBoard* board = end.Get();
    if (board && board->playing) return;
    UIManager::Instance()->HideQuitPopup();
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void ButtonCancelController::RemapReferences(engine::RefRemapper& remap) {
    remap(end);
}

}  // namespace Gameplay::UI::QuitPopup
