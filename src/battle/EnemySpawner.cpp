#include "battle/EnemySpawner.h"

#include <algorithm>

#include "foundation/Constant.h"

namespace Unit::Enemy {

EnemySpawner::EnemySpawner()
    : poolEnemy({.name = "EnemySpawner",
                 .noun = "enemy",
                 .kinds = kKinds,
                 .beyondLastAsLast = true,
                 // Listed once, however often it is pushed, so it is never handed out twice.
                 .listOnce = true},
                &Constant::PrefabPath::Enemy) {}

void EnemySpawner::PushEnemy(EnemyController* enemy) {
    if (!enemy) return;
    enemy->go().SetActive(false);
    // A kind outside the lists goes back to the nearest one.
    poolEnemy.Return(enemy, std::clamp(enemy->id, 0, kKinds - 1), *this);
}

}  // namespace Unit::Enemy
