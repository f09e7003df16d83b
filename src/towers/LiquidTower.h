#pragma once
#include <cstdint>

#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 1.
class LiquidTower : public engine::ComponentT<LiquidTower, BaseTower> {
public:
    CK_CLASS_NAME(LiquidTower);

    int32_t numOfTarget = 0;  // most enemies one spray reaches
    float timeSlow = 0;       // seconds
    float slowScale = 0;
};

}  // namespace Unit::Tower
