#pragma once
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 0.
class ArcherTower : public engine::ComponentT<ArcherTower, BaseTower> {
public:
    CK_CLASS_NAME(ArcherTower);

    float slowTime = 0;   // seconds a slowing arrow slows
    float slowScale = 0;  // share of speed the slow removes
};

}  // namespace Unit::Tower
