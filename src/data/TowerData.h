#pragma once
#include <string>
#include <vector>

#include "towers/BaseTower.h"

namespace Data {

// One tower table and the templates its rows feed: row k into tower[k].
struct TowerData {
    std::string csvData;  // table resource path ("Parameters/tower_0")
    std::vector<engine::Ref<Unit::Tower::BaseTower>> tower;
};

}  // namespace Data
