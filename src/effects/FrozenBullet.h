#pragma once
#include <cstdint>

#include "effects/SlowBullet.h"

namespace Unit::Bullet {

// The freezing bottle: flies like the slowing bottle; a hit ends the target's slows and locks it
// in ice (`mySlowStatus` holds the freeze template). It deals no damage itself.
class FrozenBullet : public engine::ComponentT<FrozenBullet, SlowBullet> {
public:
    CK_CLASS_NAME(FrozenBullet);

    int32_t shatterRate = 0;  // percent chance that the ice shatters the enemy; set by the launcher

protected:
    void OnHitTarget() override;
};

}  // namespace Unit::Bullet
