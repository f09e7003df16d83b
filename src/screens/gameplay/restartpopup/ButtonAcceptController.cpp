/*
 * Hands a confirmed restart to the end board's Replay(); when the board does not resolve, the tap
 * still plays the confirm sound.
 */
#include "screens/gameplay/restartpopup/ButtonAcceptController.h"

#include "audio/UISoundManager.h"
#include "engine/RefRemapper.h"
#include "screens/gameplay/EndGameBoard.h"

namespace Gameplay::UI::RestartPopup {

void ButtonAcceptController::OnClick() {
    if (EndGameBoard* board = end.Get()) board->Replay();
    UISoundManager::Play(&UISoundManager::PlaySFXUIConfirm);
}

void ButtonAcceptController::RemapReferences(engine::RefRemapper& remap) {
    remap(end);
}

}  // namespace Gameplay::UI::RestartPopup
