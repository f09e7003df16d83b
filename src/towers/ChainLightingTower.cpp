/*
 * Spreads one attack over several enemies as a timed chain. OnAttack copies the range list and
 * starts the Chain routine, which adds a line point, a flash and a weaker hit per jump, then hides
 * the bolt. The copy and the line are shared by successive chains, so just one may run at a time.
 */
#include "towers/ChainLightingTower.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scheduler.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void ChainLightingTower::Awake() {
    LightingTower::Awake();
    tempEnemy.reserve(kSightReserve);
}

void ChainLightingTower::OnAttack() {
    // Enemies enter and leave enemyInSight while the chain waits, which would shift its indices;
    // the copy stays put.
    tempEnemy.assign(enemyInSight.begin(), enemyInSight.end());
    attacking = true;
    // An old chain would go on indexing the refilled list with its own count, possibly past the
    // end.
    engine::Routines().Kill(chain_);
    chain_ = engine::Routines().Run(Chain(engine::Ref<ChainLightingTower>(this)), engine::Segment::Update, {},
                                    &go());
}

engine::Routine ChainLightingTower::Chain(engine::Ref<ChainLightingTower> tower) {
    ChainLightingTower* self = tower.Get();
    if (!self) co_return;
    // With numOfEnemy 5 and 3 enemies in range, n is 3; at 0 the loop is skipped and the bolt is
    // hidden at once.
    const int n = std::min(static_cast<int>(self->numOfEnemy), static_cast<int>(self->tempEnemy.size()));
    engine::LineRenderer* line = self->myLighting.Get();
    if (line) {
        line->SetPositionCount(1);
        line->SetPosition(0, self->FirePosition());
        line->SetEnabled(true);
    }
    if (n > 0) self->PlayStrikeSound();
    for (int i = 1; i <= n; ++i) {
        self = tower.Get();
        // A tower sold or pooled in the middle of a chain stops it (its OnDisable kills it too).
        if (!self || !self->go().activeInHierarchy()) co_return;
        line = self->myLighting.Get();
        EnemyController* enemy = self->tempEnemy[static_cast<size_t>(i - 1)].Get();
        // If the enemy is gone, the bolt stays at its previous point and the jump still takes its
        // time.
        engine::Vec3 at = line && i > 1 ? line->GetPosition(i - 1) : self->FirePosition();
        if (enemy) at = EffectPosition(*enemy);
        if (line) {
            line->SetPositionCount(i + 1);
            line->SetPosition(i, at);
        }
        self->Flash(at);
        // An enemy pooled since the snapshot is not on the field any more.
        if (enemy && enemy->go().activeInHierarchy()) self->Strike(*enemy, self->JumpDamage(i - 1));
        co_await engine::WaitSeconds{kJumpTime};
    }
    if (ChainLightingTower* t = tower.Get()) t->Hide();
}

void ChainLightingTower::OnDisable() {
    engine::Routines().Kill(chain_);
    chain_ = {};
    tempEnemy.clear();
    Hide();
    LightingTower::OnDisable();
}

}  // namespace Unit::Tower
