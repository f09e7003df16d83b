#pragma once
#include "engine/Component.h"

namespace Unit::Enemy {

class WebTarget;

// What the battle asks of a status effect (slow, freeze, burn, web). The statuses' base class
// derives from this and fills in the operations; a status adds itself to the enemy's `status`
// list when it attaches and removes itself when it ends.
class EnemyStatus : public engine::ComponentT<EnemyStatus> {
public:
    CK_CLASS_NAME(EnemyStatus);

    // The enemy is dying: end the effect now, undoing what it did.
    virtual void Expire() {}
    // The enemy is being reset: go back to the status pool. The enemy has already cancelled the
    // status's pending delayed calls.
    virtual void ReturnToPool() {}
    // Called on a web template held by the web-throwing boss: take a web of this kind from the
    // status pool and hold `tower` with it for `duration` seconds.
    virtual void ThrowAt(WebTarget& /*tower*/, float /*duration*/) const {}
};

}  // namespace Unit::Enemy
