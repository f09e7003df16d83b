/*
 * Reuses towers by identity, the triple of id, level and branch, with one idle list for each.
 * GetTower takes from the list and falls back to InstantiateTower; PushTower deactivates a tower
 * and files it under the identity it carries. ClearField resets the build points first, so they
 * have let go of their towers before the sweep collects what is left.
 */
#include "towers/TowerSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "towers/MainTower.h"
#include "towers/TowerPointController.h"

namespace Unit::Tower {
namespace {

// The template path of a list (an identity inside the bounds).
std::string PathOfList(int index) {
    // Undoes IndexOf. Id 2, level 4, branch 1 is list (2 * 6 + 4) * 3 + 1 = 49; back again, 49 % 3
    // = 1, 49 / 3 % 6 = 4 and 49 / 18 = 2.
    const int branch = index % TowerSpawner::kBranches;
    const int level = index / TowerSpawner::kBranches % TowerSpawner::kLevels;
    const int id = index / (TowerSpawner::kBranches * TowerSpawner::kLevels);
    return Constant::PrefabPath::Tower(id, level, branch);
}

}  // namespace

TowerSpawner::TowerSpawner()
    : poolTower({.name = "TowerSpawner", .noun = "tower", .kinds = kIds * kLevels * kBranches}, &PathOfList) {
}

void TowerSpawner::WarmUp() {
    for (const engine::Ref<BaseTower>& templ : warmUpTemplates) {
        if (const BaseTower* t = templ.Get()) {
            if (BaseTower* tower = GetTower(t->id, t->level, t->branch)) PushTower(tower);
        }
    }
}

void TowerSpawner::ClearField() {
    TowerPointController::ResetAllPoints();
    PushAllTowers();
}

// IndexOf does no checking of its own, so this must come first: branch 3 of level 0 would land on
// list 3, which belongs to branch 0 of level 1.
bool TowerSpawner::InBounds(int id, int level, int branch) {
    return id >= 0 && id < kIds && level >= 0 && level < kLevels && branch >= 0 && branch < kBranches;
}

BaseTower* TowerSpawner::GetTower(int id, int level, int branch) {
    if (InBounds(id, level, branch)) {
        if (BaseTower* tower = poolTower.TakeIdle(IndexOf(id, level, branch))) {
            // Only a reused MainTower takes its values again, as a new one comes from the template
            // anyway. With no template it keeps what it has.
            if (auto* main = dynamic_cast<MainTower*>(tower)) {
                const engine::GameObject* templ =
                    engine::Templates::TryGet(Constant::PrefabPath::Tower(id, level, branch));
                const MainTower* source = templ ? templ->GetComponent<MainTower>() : nullptr;
                if (source) main->TakeTableValues(*source);
            }
            tower->go().SetActive(true);
            tower->go().SetParent(&go());
            return tower;
        }
    }
    return InstantiateTower(id, level, branch);
}

BaseTower* TowerSpawner::InstantiateTower(int id, int level, int branch) {
    BaseTower* tower = nullptr;
    if (InBounds(id, level, branch)) {
        tower = poolTower.Make(IndexOf(id, level, branch), go());
    } else {
        // An identity outside the bounds has no list, so the tower is made directly from its path.
        const std::string path = Constant::PrefabPath::Tower(id, level, branch);
        engine::GameObject* made = engine::InstantiatePath(path, &go());
        if (!made) return nullptr;
        tower = made->GetComponent<BaseTower>();
        if (!tower) {
            engine::Log::Errorf("TowerSpawner: template {} has no tower", path);
            engine::Destroy(made);
        }
    }
    if (!tower) return nullptr;
    tower->Init();
    tower->go().SetActive(true);
    return tower;
}

// The tower's own id, level and branch choose the list, so they must still match what it was made
// as. Out of bounds, it is deactivated but not pooled.
void TowerSpawner::PushTower(BaseTower* tower) {
    if (!tower) return;
    tower->go().SetActive(false);
    if (!InBounds(tower->id, tower->level, tower->branch)) {
        engine::Log::Errorf("TowerSpawner: no pool for tower {} {} {}", tower->id, tower->level,
                            tower->branch);
        return;
    }
    poolTower.Return(tower, IndexOf(tower->id, tower->level, tower->branch), *this);
}

void TowerSpawner::PushAllTowers() {
    std::vector<BaseTower*> active;
    engine::World::Get().FindObjectsOfType(active);
    for (BaseTower* tower : active)
        PushTower(tower);
}

size_t TowerSpawner::IdleCount(int id, int level, int branch) const {
    return InBounds(id, level, branch) ? poolTower.IdleCount(IndexOf(id, level, branch)) : 0;
}

}  // namespace Unit::Tower
