#pragma once
#include <cstdint>

namespace Data {

// One tower variant: kind (or main tower), level and branch.
struct TowerInfo {
    int32_t id = 0;
    int32_t level = 0;
    int32_t branch = 0;

    TowerInfo() = default;
    TowerInfo(int id, int level, int branch) : id(id), level(level), branch(branch) {}
    bool operator==(const TowerInfo&) const = default;
};

}  // namespace Data
