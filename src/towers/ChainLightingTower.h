#pragma once
#include <cstdint>

#include "towers/LightingTower.h"

namespace Unit::Tower {

// Kind 2, a bolt that jumps from enemy to enemy.
class ChainLightingTower : public engine::ComponentT<ChainLightingTower, LightingTower> {
public:
    CK_CLASS_NAME(ChainLightingTower);

    int32_t numOfEnemy = 0;  // most enemies one chain reaches
    float damageReduce = 0;  // share of the damage lost per jump
};

}  // namespace Unit::Tower
