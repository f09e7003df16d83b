#pragma once
#include <cstdint>

#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 2: bolts and a discharge.
class ThunderTower : public engine::ComponentT<ThunderTower, MainTower> {
public:
    CK_CLASS_NAME(ThunderTower);

    int32_t numOfStep = 0;  // points of the bolt line, both ends included
    float skillDamage = 0;
    float skillCooldown = 0;  // seconds between discharges

private:
    bool autoCast = false;
    bool canUseSkill = false;
};

}  // namespace Unit::Tower
