/*
 * Shows the credits on a tap. Whether they were already up is read before ShowCreditPopup() runs,
 * so a repeated tap plays no opening sound.
 */
#include "screens/mainmenu/ButtonInfoController.h"

#include "audio/UISoundManager.h"
#include "screens/mainmenu/UIManager.h"

namespace MainMenu {

void ButtonInfoController::OnClick() {
    BaseButton::OnClick();
    UIManager* ui = UIManager::Instance();
    const bool wasShown = ui->credit && ui->credit->IsShow();
    ui->ShowCreditPopup();
    if (!wasShown && ui->credit) UISoundManager::Play(&UISoundManager::PlaySFXUIPopupOpen);
}

}  // namespace MainMenu
