/*
 * Passes the click to the battle's interface manager if there is one; the click sounds either way.
 */
#include "screens/gameplay/ButtonMoreItemController.h"

#include "audio/UISoundManager.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay {

void ButtonMoreItemController::OnClick() {
    if (UIManager* ui = UIManager::Existing()) ui->OnClickButtonMoreItem();
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

}  // namespace Gameplay
