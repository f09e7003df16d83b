#include "battle/EnemySpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"

namespace Unit::Enemy {

EnemyController* EnemySpawner::GetEnemy(int id) {
    if (id < 0) {
        engine::Log::Errorf("EnemySpawner: no enemy kind {}", id);
        return nullptr;
    }
    id = std::min(id, kKinds - 1);
    auto& idle = poolEnemy[static_cast<size_t>(id)];
    // A pooled enemy destroyed with its scene reads as null; skip such leftovers.
    while (!idle.empty() && !idle.back())
        idle.pop_back();
    EnemyController* enemy = nullptr;
    if (!idle.empty()) {
        enemy = idle.back().Get();
        idle.pop_back();
        enemy->go().SetActive(true);
        enemy->go().SetParent(&go());
    } else {
        engine::GameObject* made = engine::InstantiatePath(Constant::PrefabPath::Enemy(id), &go());
        if (!made) return nullptr;
        enemy = made->GetComponent<EnemyController>();
        if (!enemy) {
            engine::Log::Errorf("EnemySpawner: template {} has no enemy", Constant::PrefabPath::Enemy(id));
            engine::Destroy(made);
            return nullptr;
        }
    }
    return enemy;
}

void EnemySpawner::PushEnemy(EnemyController* enemy) {
    if (!enemy) return;
    enemy->go().SetActive(false);
    auto& idle = poolEnemy[static_cast<size_t>(std::clamp(enemy->id, 0, kKinds - 1))];
    // Listed once, however often it is pushed, so it is never handed out twice.
    if (std::find(idle.begin(), idle.end(), enemy) == idle.end()) idle.emplace_back(enemy);
}

size_t EnemySpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolEnemy[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& e) { return bool(e); }));
}

}  // namespace Unit::Enemy
