/*
 * Starts a wave on a tap and pays the early bonus into the player's gold, while Update keeps the
 * offer on the button current. Both read earlyGoldBonus from the battle manager, which owns the
 * amount; this class only shows it and pays it.
 */
#include "screens/gameplay/StartWaveButtonController.h"

#include <algorithm>
#include <string>

#include "audio/UISoundManager.h"
#include "battle/GameplayManager.h"
#include "data/GameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"
#include "foundation/Balance.h"
#include "screens/gameplay/UIManager.h"

namespace Gameplay {

void StartWaveButtonController::OnClick() {
    GameplayManager* manager = GameplayManager::Instance();
    manager->StartWave();
    // Read after StartWave, so the text, the animation and the payment all use the one amount that
    // call leaves.
    const int bonus = manager->earlyGoldBonus;
    // The badge rises only for a real bonus: the first wave pays none.
    if (engine::ui::Text* t = goldBonusText.Get()) t->text = "+" + std::to_string(bonus);
    if (engine::Animator* a = myAnim.Get(); a && bonus > 0) a->Play("up");
    Data::GameData& g = Data::GameData::Instance();
    g.SetGold(Balance::AddWithin(g.Gold(), bonus, 0, Balance::kMaxGold));
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
}

void StartWaveButtonController::Update() {
    GameplayManager* manager = GameplayManager::Existing();
    // No manager counts as no bonus, which hides the badge.
    const int bonus = manager ? manager->earlyGoldBonus : 0;
    if (engine::GameObject* badge = bonusOfferBadge.Get()) {
        if (badge->activeSelf() != (bonus > 0)) badge->SetActive(bonus > 0);
    }
    // The label is rebuilt only when the amount changes. shownOffer_ starts at -1, so the first
    // frame always gets past this check, even with a bonus of 0.
    if (bonus == shownOffer_) return;
    shownOffer_ = bonus;
    if (engine::ui::Text* t = bonusOffer.Get(); t && bonus > 0) t->text = "+" + std::to_string(bonus);
}

void StartWaveButtonController::RemapReferences(engine::RefRemapper& remap) {
    remap(goldBonusText);
    remap(myAnim);
    remap(bonusOffer);
    remap(bonusOfferBadge);
}

}  // namespace Gameplay
