#pragma once
#include <cstdint>
#include <string>

namespace Parameter {

// An enemy's numbers as a plain record (the registry of EnemyParameter).
struct Enemy {
    int32_t id = 0;
    std::string name;
    int32_t healthPoint = 0;
    int32_t speed = 0;
    int32_t value = 0;
    int32_t life = 0;
    bool isAir = false;
    std::string description;
};

}  // namespace Parameter
