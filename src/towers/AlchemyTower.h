#pragma once
#include <array>
#include <cstdint>

#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 1: slowing or freezing volleys.
class AlchemyTower : public engine::ComponentT<AlchemyTower, MainTower> {
public:
    CK_CLASS_NAME(AlchemyTower);

    std::array<float, 2> duration{};     // seconds: [0] slow, [1] freeze
    std::array<float, 2> reload_time{};  // seconds: [0] slow mode, [1] frozen mode
    int32_t maxTarget = 0;
    float slowScale = 0;
    int32_t shatterRate = 0;  // percent

private:
    int32_t mode = 0;  // 0 slow, 1 frozen
};

}  // namespace Unit::Tower
