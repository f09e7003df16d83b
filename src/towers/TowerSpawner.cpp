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

std::vector<std::vector<std::vector<TowerSpawner::TowerList>>> EmptyPool() {
    using Branches = std::vector<TowerSpawner::TowerList>;
    using Levels = std::vector<Branches>;
    return std::vector<Levels>(TowerSpawner::kIds,
                               Levels(TowerSpawner::kLevels, Branches(TowerSpawner::kBranches)));
}

}  // namespace

TowerSpawner::TowerSpawner() : poolTower(EmptyPool()) {}

TowerSpawner::TowerSpawner(const TowerSpawner& other)
    : ComponentT(other), poolTower(EmptyPool()), warmUpTemplates(other.warmUpTemplates) {}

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

bool TowerSpawner::InBounds(int id, int level, int branch) {
    return id >= 0 && id < kIds && level >= 0 && level < kLevels && branch >= 0 && branch < kBranches;
}

BaseTower* TowerSpawner::GetTower(int id, int level, int branch) {
    if (InBounds(id, level, branch)) {
        TowerList& idle =
            poolTower[static_cast<size_t>(id)][static_cast<size_t>(level)][static_cast<size_t>(branch)];
        // A pooled tower destroyed with its scene reads as null; skip such leftovers.
        while (!idle.empty() && !idle.back())
            idle.pop_back();
        if (!idle.empty()) {
            BaseTower* tower = idle.back().Get();
            idle.pop_back();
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
    const std::string path = Constant::PrefabPath::Tower(id, level, branch);
    engine::GameObject* made = engine::InstantiatePath(path, &go());
    if (!made) return nullptr;
    BaseTower* tower = made->GetComponent<BaseTower>();
    if (!tower) {
        engine::Log::Errorf("TowerSpawner: template {} has no tower", path);
        engine::Destroy(made);
        return nullptr;
    }
    tower->Init();
    made->SetActive(true);
    return tower;
}

void TowerSpawner::PushTower(BaseTower* tower) {
    if (!tower) return;
    tower->go().SetActive(false);
    if (!InBounds(tower->id, tower->level, tower->branch)) {
        engine::Log::Errorf("TowerSpawner: no pool for tower {} {} {}", tower->id, tower->level,
                            tower->branch);
        return;
    }
    poolTower[static_cast<size_t>(tower->id)][static_cast<size_t>(tower->level)]
             [static_cast<size_t>(tower->branch)]
                 .emplace_back(tower);
}

void TowerSpawner::PushAllTowers() {
    std::vector<BaseTower*> active;
    engine::World::Get().FindObjectsOfType(active);
    for (BaseTower* tower : active)
        PushTower(tower);
}

size_t TowerSpawner::IdleCount(int id, int level, int branch) const {
    if (!InBounds(id, level, branch)) return 0;
    const TowerList& idle =
        poolTower[static_cast<size_t>(id)][static_cast<size_t>(level)][static_cast<size_t>(branch)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& t) { return bool(t); }));
}

}  // namespace Unit::Tower
