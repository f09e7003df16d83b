/*
 * Decides how a new slow, freeze or burn combines with the statuses an enemy already carries. Each
 * rule walks enemy.status, then takes an instance from the spawner, fills it in and starts it with
 * Init. When the spawner has none to give, no new status is applied.
 */
#include "effects/StatusRules.h"

#include "effects/BurnStatus.h"
#include "effects/FrozenStatus.h"
#include "effects/SlowStatus.h"
#include "effects/StatusSpawner.h"

namespace Unit::Status {
namespace {

void NewSlow(Unit::Enemy::EnemyController& enemy, int id, float duration, float scale) {
    auto* slow = StatusSpawner::Instance()->Get<SlowStatus>(id);
    if (!slow) return;
    // The fields go in before Init, which reads the host and the scale to slow the enemy at once.
    slow->timeOfEffect = duration;
    slow->slowScale = scale;
    slow->myHost = &enemy;
    slow->Init();
}

BaseStatus* At(Unit::Enemy::EnemyController& enemy, size_t i) {
    return static_cast<BaseStatus*>(enemy.status[i].Get());
}

}  // namespace

void StatusRules::ApplySlow(EnemyController& enemy, const SlowStatus& templ, float duration, float scale) {
    // The list changes during the walk: an expired status leaves it, a new one joins at the end.
    bool met = false;
    for (size_t i = 0; i < enemy.status.size(); ++i) {
        BaseStatus* x = At(enemy, i);
        if (!x || !x->IsSlowType()) continue;
        met = true;
        const auto* slow = dynamic_cast<const SlowStatus*>(x);
        // A slow-type status that is not a SlowStatus counts as strength 0.
        const float current = slow ? slow->slowScale : 0;
        if (templ.slowScale > current) {
            x->Expire();
            NewSlow(enemy, templ.id, duration, scale);
        } else if (templ.slowScale == current) {
            x->Rewind();
        }
    }
    // Reached with `met` false only when the enemy carried no slow-type status.
    if (!met) NewSlow(enemy, templ.id, duration, scale);
}

void StatusRules::ExpireSlows(EnemyController& enemy) {
    // The index moves on only past entries that stay. From slow, burn, slow: index 0 expires the
    // first slow, burn slides into 0 and is passed, and index 1 expires the last.
    for (size_t i = 0; i < enemy.status.size();) {
        BaseStatus* x = At(enemy, i);
        if (x && x->IsSlowType()) {
            x->Expire();
            continue;  // it left the list; the same index holds the next one
        }
        ++i;
    }
}

void StatusRules::ApplyFreeze(EnemyController& enemy, const FrozenStatus& templ, float duration,
                              int32_t chanceToBeBroken) {
    // Expiring a slow sets speed and animation rate back to full, so it has to happen before the
    // freeze takes hold.
    ExpireSlows(enemy);
    auto* freeze = StatusSpawner::Instance()->Get<FrozenStatus>(templ.id);
    if (!freeze) return;
    freeze->timeOfEffect = duration;
    freeze->myHost = &enemy;
    freeze->chanceToBeBroken = chanceToBeBroken;
    freeze->Init();
}

void StatusRules::ApplyBurn(EnemyController& enemy, const BurnStatus& templ, float damPerSec,
                            float duration) {
    for (size_t i = 0; i < enemy.status.size(); ++i) {
        BaseStatus* x = At(enemy, i);
        if (x && x->id == templ.id) {
            // A burn of the same kind is only rewound: the new damPerSec and duration are not
            // used, and burns of one kind do not stack.
            x->Rewind();
            return;
        }
    }
    auto* burn = StatusSpawner::Instance()->Get<BurnStatus>(templ.id);
    if (!burn) return;
    burn->myHost = &enemy;
    burn->damPerSec = damPerSec;
    burn->timeOfEffect = duration;
    burn->Init();
}

}  // namespace Unit::Status
