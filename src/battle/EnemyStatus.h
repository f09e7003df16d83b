#pragma once
#include "engine/Component.h"

namespace Unit::Enemy {

// What an enemy asks of a status effect attached to it (slow, freeze, burn, web). The statuses'
// base class derives from this and fills in both operations; a status adds itself to the enemy's
// `status` list when it attaches and removes itself when it ends.
class EnemyStatus : public engine::ComponentT<EnemyStatus> {
public:
    CK_CLASS_NAME(EnemyStatus);

    // The enemy is dying: end the effect now, undoing what it did.
    virtual void Expire() {}
    // The enemy is being reset: go back to the status pool. The enemy has already cancelled the
    // status's pending delayed calls.
    virtual void ReturnToPool() {}
};

}  // namespace Unit::Enemy
