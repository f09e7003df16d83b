#include "screens/gameplay/restartpopup/ButtonAcceptController.h"

#include "engine/RefRemapper.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/InterfaceSounds.h"

namespace Gameplay::UI::RestartPopup {

void ButtonAcceptController::OnClick() {
    if (EndGameBoard* board = end.Get()) board->Replay();
    InterfaceSounds::Confirm();
}

void ButtonAcceptController::RemapReferences(engine::RefRemapper& remap) {
    remap(end);
}

}  // namespace Gameplay::UI::RestartPopup
