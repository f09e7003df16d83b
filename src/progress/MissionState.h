#pragma once
#include <cstdint>

namespace Data {

// Saved as its integer value, so the numbers are part of the save format.
enum class MissionState : int32_t {
    Lock = -1,  // not yet reachable
    Zero = 0,   // unlocked, not yet won
    OneStar = 1,
    TwoStar = 2,
    ThreeStar = 3,
};

}  // namespace Data
