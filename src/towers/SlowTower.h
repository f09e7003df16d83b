#pragma once
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 3, the artillery.
class SlowTower : public engine::ComponentT<SlowTower, BaseTower> {
public:
    CK_CLASS_NAME(SlowTower);

    float damageRadius = 0;  // world units
};

}  // namespace Unit::Tower
