#pragma once
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 2: one bolt from the tower to the target.
class LightingTower : public engine::ComponentT<LightingTower, BaseTower> {
public:
    CK_CLASS_NAME(LightingTower);
};

}  // namespace Unit::Tower
