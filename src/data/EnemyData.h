#pragma once
#include <string>
#include <vector>

#include "battle/EnemyController.h"

namespace Data {

// One enemy table and the templates its rows feed: row k into enemy[k].
struct EnemyData {
    std::string csvData;  // table resource path
    std::vector<engine::Ref<Unit::Enemy::EnemyController>> enemy;
};

}  // namespace Data
