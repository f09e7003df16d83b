#pragma once
#include <cstdint>

#include "towers/LightingTower.h"

namespace Unit::Tower {

// Kind 2, a continuous beam.
class ZapTower : public engine::ComponentT<ZapTower, LightingTower> {
public:
    CK_CLASS_NAME(ZapTower);

    int32_t numOfVertex = 0;  // points of the beam line, both ends included
    float lightingSpeed = 0;  // seconds between redraws of the jags
};

}  // namespace Unit::Tower
