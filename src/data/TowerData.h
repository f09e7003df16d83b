#pragma once
#include <string>
#include <vector>

#include "data/TableUnit.h"
#include "engine/Handle.h"

namespace Data {

// One tower table and the templates its rows feed: row k into tower[k] (a main-tower table feeds
// tower[0] from the running mission's row).
struct TowerData {
    std::string csvData;  // table resource path ("Parameters/tower_archer")
    std::vector<engine::Ref<TableUnit>> tower;
};

}  // namespace Data
