#include "screens/gameplay/option/ButtonHomeController.h"

#include "screens/gameplay/InterfaceSounds.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay::UI::Option {

void ButtonHomeController::OnClick() {
    UIManager::Instance()->ShowQuitPopup();
    InterfaceSounds::Click();
}

}  // namespace Gameplay::UI::Option
