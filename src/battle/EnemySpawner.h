#pragma once
#include <vector>

#include "battle/EnemyController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "foundation/KindPool.h"
#include "foundation/SceneSingleton.h"

namespace Unit::Enemy {

// The battle scene's enemy pool: one list of idle enemies per kind. Enemies are never destroyed
// during a battle; they are handed out and returned. Its object is the parent of every enemy.
class EnemySpawner : public engine::ComponentT<EnemySpawner>, public SceneSingleton<EnemySpawner> {
public:
    CK_CLASS_NAME(EnemySpawner);
    static constexpr int kKinds = 23;

    EnemySpawner();
    // A copy starts with empty lists: pooled instances belong to one spawner.
    EnemySpawner(const EnemySpawner& other) : ComponentT(other), poolEnemy(other.poolEnemy) {}

    KindPool<EnemyController> poolEnemy;  // idle enemies by kind

    // The last idle enemy of that kind, activated, or a new one from its template (kinds above
    // the last are served as the last). Does not Init it. Null, with an error logged, for a
    // negative kind or a kind without a template.
    EnemyController* GetEnemy(int id) { return poolEnemy.Get(id, go()); }
    // Deactivates the enemy (which resets it) and lists it as idle again.
    void PushEnemy(EnemyController* enemy);

    // Idle enemies of a kind (tests, the warm-up check).
    size_t IdleCount(int id) const { return poolEnemy.IdleCount(id); }
};

}  // namespace Unit::Enemy
