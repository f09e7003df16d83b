#include "screens/gameplay/option/ButtonRestartController.h"

#include "screens/gameplay/InterfaceSounds.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay::UI::Option {

void ButtonRestartController::OnClick() {
    UIManager::Instance()->ShowRestartPopup();
    InterfaceSounds::Click();
}

}  // namespace Gameplay::UI::Option
