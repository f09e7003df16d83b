#pragma once
#include <string>
#include <vector>

#include "data/TableUnit.h"
#include "engine/Handle.h"

namespace Data {

// One enemy table and the templates its rows feed: row k into enemy[k].
struct EnemyData {
    std::string csvData;  // table resource path ("Parameters/enemy")
    std::vector<engine::Ref<TableUnit>> enemy;
};

}  // namespace Data
