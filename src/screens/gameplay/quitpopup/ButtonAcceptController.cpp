/*
 * Hands a confirmed quit to the end board's Home(); when the board does not resolve, the tap still
 * plays the confirm sound.
 */
#include "screens/gameplay/quitpopup/ButtonAcceptController.h"

#include "audio/UISoundManager.h"
#include "engine/RefRemapper.h"
#include "screens/gameplay/EndGameBoard.h"

namespace Gameplay::UI::QuitPopup {

void ButtonAcceptController::OnClick() {
    if (EndGameBoard* board = end.Get()) board->Home();
    UISoundManager::Play(&UISoundManager::PlaySFXUIConfirm);
}

void ButtonAcceptController::RemapReferences(engine::RefRemapper& remap) {
    remap(end);
}

}  // namespace Gameplay::UI::QuitPopup
