#pragma once
#include <cstdint>
#include <string>

namespace Parameter {

// A tower's numbers as a plain record, in the tables' units.
struct Tower {
    int32_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t buyPrice = 0;
    int32_t reload = 0;  // milliseconds
    int32_t range = 0;   // hundredths of a world unit
    std::string description;
    int32_t damage = 0;
    int32_t crystal = 0;
    int32_t slowPercent = 0;
    int32_t aoe = 0;  // tenths of a world unit
    int32_t minPercentDamage = 0;
    bool isAttackAir = false;
    int32_t bulletSpeed = 0;
    int32_t sellPrice = 0;
    bool isLock = false;
};

}  // namespace Parameter
