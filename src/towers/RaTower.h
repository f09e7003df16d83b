#pragma once
#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 0, the phoenix.
class RaTower : public engine::ComponentT<RaTower, MainTower> {
public:
    CK_CLASS_NAME(RaTower);

    float timeBurn = 0;       // seconds
    float dps = 0;            // burn damage per second
    float skillCooldown = 0;  // seconds between strikes
    bool canUseSkill = false;
    bool autoCast = false;
};

}  // namespace Unit::Tower
