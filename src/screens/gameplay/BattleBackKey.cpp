/*
 * Turns a press of the back key into at most one action. Two guards drop the key while a change of
 * scene or a board transition runs; then an if-else chain goes from the topmost layer down, and
 * the first open one takes the press. The order of the branches is therefore the closing order.
 */
#include "screens/gameplay/BattleBackKey.h"

#include "audio/UISoundManager.h"
#include "engine/Input.h"
#include "screens/ChangeSceneEffect.h"
#include "screens/gameplay/ButtonPauseController.h"
#include "screens/gameplay/EndGameBoard.h"
#include "screens/gameplay/ItemButton.h"
#include "screens/gameplay/MoreItemPopupController.h"
#include "screens/gameplay/OptionController.h"
#include "screens/gameplay/QuitPopupController.h"
#include "screens/gameplay/RestartPopupController.h"
#include "screens/gameplay/UIManager.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "towers/TowerOption.h"

namespace Gameplay {
namespace {

bool Open(const BasePopup* p) {
    return p && p->IsShow();
}

// An item chosen on the item bar and waiting for its place, not yet under the finger.
ItemButton* ChosenItem(MoreItemPopupController* bar) {
    if (!bar) return nullptr;
    for (const engine::Ref<ItemButton>& b : bar->itemBtn) {
        ItemButton* item = b.Get();
        // An item already being targeted is skipped, so the key does not take it back through this
        // branch.
        if (item && item->IsSelect() && !item->IsTargeting()) return item;
    }
    return nullptr;
}

}  // namespace

void BattleBackKey::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    if (const ChangeSceneEffect* curtain = ChangeSceneEffect::Existing(); curtain && curtain->isCLosing)
        return;
    UIManager* hud = UIManager::Instance();
    EndGameBoard* board = hud->endGameBoard.Get();
    if (board && board->playing) return;
    // The shop is reached through the board; with no board it counts as closed and the chain goes
    // on.
    if (ShopPopupController* shop = board ? board->shop.Get() : nullptr; Open(shop)) {
        shop->Hide();
        UISoundManager::Play(&UISoundManager::PlaySFXUIPopupClose);
    } else if (Open(hud->quitPopup.Get())) {
        hud->HideQuitPopup();
        UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
    } else if (Open(hud->restartPopup.Get())) {
        hud->HideRestartPopup();
        UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
    } else if (Open(board)) {
        // Tested after the shop and the questions so those can still be closed, and before the
        // pause branches so the key cannot pause behind the board.
        return;
    } else if (ButtonPauseController* pause = hud->buttonPause.Get(); pause && Open(hud->option.Get())) {
        pause->OnClick();  // resumes
    } else if (ItemButton* aiming = ChosenItem(hud->moreItem.Get())) {
        // Stands before the bar's own branch: with an item chosen and the bar open, the first
        // press puts the item back and the next closes the bar.
        aiming->OnClick();  // the chosen item is put back, nothing is dropped
    } else if (Open(hud->moreItem.Get())) {
        hud->HideMoreItemPopup();
        UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
    } else if (Unit::Tower::TowerOption* menu = Unit::Tower::TowerOption::instance.Get();
               menu && menu->IsShown()) {
        menu->Close();
    } else if (ButtonPauseController* pause = hud->buttonPause.Get()) {
        pause->OnClick();  // pauses
    }
}

}  // namespace Gameplay
