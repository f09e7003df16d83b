/*
 * Closes the credits from their back button and plays the closing sound only if they were open.
 */
#include "screens/mainmenu/credit/ButtonBackController.h"

#include "audio/UISoundManager.h"
#include "screens/mainmenu/UIManager.h"

namespace MainMenu::Credit {

void ButtonBackController::OnClick() {
    BaseButton::OnClick();
    UIManager* ui = UIManager::Instance();
    // Read before the hide, because afterwards IsShow could no longer tell whether this tap closed
    // anything.
    const bool wasShown = ui->credit && ui->credit->IsShow();
    ui->HideCreditPopup();
    if (wasShown) UISoundManager::Play(&UISoundManager::PlaySFXUIPopupClose);
}

}  // namespace MainMenu::Credit
