#pragma once
#include <cstdint>

#include "battle/EnemyController.h"

namespace Unit::Status {

class SlowStatus;
class FrozenStatus;
class BurnStatus;

// How a new effect meets the ones an enemy already carries. At most one slow-type status rides
// on an enemy at a time, and these rules keep it so.
struct StatusRules {
    using EnemyController = Unit::Enemy::EnemyController;

    // A stronger slow (by the template's own scale) replaces the current one, an equal one
    // restarts the current one's own duration, a weaker one is lost. The new slow gets `scale`.
    static void ApplySlow(EnemyController& enemy, const SlowStatus& templ, float duration, float scale);
    // Every slow-type status ends, then a freeze of the template's kind starts.
    static void ApplyFreeze(EnemyController& enemy, const FrozenStatus& templ, float duration,
                            int32_t chanceToBeBroken);
    // A burn of that kind already on the enemy restarts; otherwise a new one starts.
    static void ApplyBurn(EnemyController& enemy, const BurnStatus& templ, float damPerSec, float duration);
    // Every slow-type status on the enemy ends (a grab, before a freeze).
    static void ExpireSlows(EnemyController& enemy);
};

}  // namespace Unit::Status
