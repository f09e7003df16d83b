/*
 * Keeps enemy records in a list where inserting at the end appends, so ids loaded in the order 0,
 * 1, 2 match their positions; inserting at a taken id moves the later records up by one.
 */
#include "data/Parameter/EnemyParameter.h"

#include <stdexcept>
#include <string>

namespace Parameter {

void EnemyParameter::SetEnemyParameter(const Enemy& enemy) {
    if (enemy.id < 0 || static_cast<size_t>(enemy.id) > enemies.size()) {
        throw std::out_of_range("enemy " + std::to_string(enemy.id) + " is beyond the end of the registry");
    }
    enemies.insert(enemies.begin() + enemy.id, enemy);
}

Enemy EnemyParameter::GetEnemyParameter(int id) const {
    return IsIndexCorrection(id) ? enemies[static_cast<size_t>(id)] : Enemy{};
}

bool EnemyParameter::IsIndexCorrection(int id) const {
    return id >= 0 && id < GetNumberOfEnemy();
}

}  // namespace Parameter
