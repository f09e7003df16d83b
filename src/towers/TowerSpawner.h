#pragma once
#include <cstddef>
#include <vector>

#include "battle/FieldPool.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "foundation/KindPool.h"
#include "foundation/SceneSingleton.h"
#include "towers/BaseTower.h"

namespace Unit::Tower {

// The battle scene's tower pool: one list of idle towers per identity, so that building,
// upgrading, selling and previews never make or destroy objects once the pool is warm. Its object
// is the parent of every tower it hands out.
class TowerSpawner : public engine::ComponentT<TowerSpawner>,
                     public SceneSingleton<TowerSpawner>,
                     public Gameplay::FieldPool {
public:
    CK_CLASS_NAME(TowerSpawner);
    static constexpr int kIds = 4;
    static constexpr int kLevels = 6;
    static constexpr int kBranches = 3;

    TowerSpawner();
    // A copy starts with empty lists: pooled instances belong to one spawner.
    TowerSpawner(const TowerSpawner& other)
        : ComponentT(other), poolTower(other.poolTower), warmUpTemplates(other.warmUpTemplates) {}

    // Idle towers by identity, one list for each [id][level][branch] (see IndexOf).
    KindPool<BaseTower> poolTower;
    // The templates the warm-up makes one of, each listed once (configuration).
    std::vector<engine::Ref<BaseTower>> warmUpTemplates;

    // An active tower of that identity: the one pooled last, or a new one from its template.
    // Null, with an error logged, when the identity has no template.
    BaseTower* GetTower(int id, int level, int branch);
    // Deactivates the tower and lists it as idle under its own identity.
    void PushTower(BaseTower* tower);
    // Every active tower back into the pool (what a restart's clearing leaves standing).
    void PushAllTowers();

    // The battle's pool of towers: warmed up first, cleared first (the build points are reset,
    // busy ones included, then every tower left standing comes back).
    Gameplay::FieldPoolKind PoolKind() const override { return Gameplay::FieldPoolKind::Towers; }
    void WarmUp() override;
    void ClearField() override;

    // Idle towers of an identity (tests, the warm-up check).
    size_t IdleCount(int id, int level, int branch) const;
    static bool InBounds(int id, int level, int branch);
    // The list of an identity inside the bounds.
    static int IndexOf(int id, int level, int branch) { return (id * kLevels + level) * kBranches + branch; }

private:
    BaseTower* InstantiateTower(int id, int level, int branch);
};

}  // namespace Unit::Tower
