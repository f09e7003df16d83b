#pragma once
#include <cstdint>
#include <string>

namespace Parameter {

// One level of a permanent-upgrade track: a row of the upgrade table.
struct Upgrade {
    int32_t id = 0;       // track 0-4; tracks 0-3 are the regular tower kinds
    int32_t level = 0;    // 0-based within the track
    std::string param;    // "damage", "range", "stun_time", "speed" or "aoe"
    int32_t percent = 0;  // size of the change
    int32_t mission = 0;  // missions that must be reachable (as the player counts them)
    int32_t cost = 0;     // gems
    std::string name;
    std::string desc;
};

}  // namespace Parameter
