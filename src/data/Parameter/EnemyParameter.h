#pragma once
#include <vector>

#include "data/Parameter/Enemy.h"
#include "foundation/Singleton.h"

namespace Parameter {

// A registry of enemy records by id. The enemy table writes into the templates instead; this
// stays for tools that want the plain numbers.
class EnemyParameter : public Singleton<EnemyParameter> {
public:
    // Inserts the record at position enemy.id; throws std::out_of_range beyond the end.
    void SetEnemyParameter(const Enemy& enemy);
    // The record at `id`, or an all-zero record outside the list.
    Enemy GetEnemyParameter(int id) const;
    bool IsIndexCorrection(int id) const;
    int GetNumberOfEnemy() const { return static_cast<int>(enemies.size()); }

private:
    std::vector<Enemy> enemies;
};

}  // namespace Parameter
