#pragma once
#include <array>
#include <cstdint>

#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 3: drops bots, one kind per mode (mine, octobot, trap, sentinel).
class AutobotTower : public engine::ComponentT<AutobotTower, MainTower> {
public:
    CK_CLASS_NAME(AutobotTower);

    std::array<float, 4> damages{};      // per mode
    std::array<float, 4> reload_time{};  // seconds, per mode
    float maxNumOfSentinel = 0;
    int32_t maxNumOfEnemiesPulled = 0;
    float spikeTrapDuration = 0;

private:
    int32_t mode = 0;
};

}  // namespace Unit::Tower
