#include "screens/gameplay/quitpopup/ButtonAcceptController.h"

#include "engine/RefRemapper.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/InterfaceSounds.h"

namespace Gameplay::UI::QuitPopup {

void ButtonAcceptController::OnClick() {
    if (EndGameBoard* board = end.Get()) board->Home();
    InterfaceSounds::Confirm();
}

void ButtonAcceptController::RemapReferences(engine::RefRemapper& remap) {
    remap(end);
}

}  // namespace Gameplay::UI::QuitPopup
