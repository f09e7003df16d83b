#include "battle/PrepareObject.h"

#include "battle/BattleHooks.h"
#include "battle/EnemySpawner.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace Gameplay {

template <typename T, typename Hook>
void PrepareObject::WarmUp(const std::vector<engine::Ref<T>>& templates, const Hook& hook) {
    if (!hook) return;
    for (const engine::Ref<T>& templ : templates) {
        if (T* t = templ.Get()) hook(*t);
    }
}

engine::GameObject* PrepareObject::MakeRangeCircle(engine::GameObject* parent) {
    engine::GameObject* circle = engine::World::Get().CreateObject("Range", parent);
    auto* sprite = circle->AddComponent<engine::SpriteRenderer>("maps/range_circle");
    sprite->sortingOrder = 5;  // over the ground and the build points, under towers and enemies
    circle->SetActive(false);
    return circle;
}

void PrepareObject::Awake() {
    if (!range) range = MakeRangeCircle(gameObject())->Ref();
    WarmUp(AllTower, hooks.tower);
    if (!AllEnemy.empty()) {
        Unit::Enemy::EnemySpawner* enemies = Unit::Enemy::EnemySpawner::Instance();
        for (const engine::Ref<Unit::Enemy::EnemyController>& templ : AllEnemy) {
            if (!templ) continue;
            if (Unit::Enemy::EnemyController* enemy = enemies->GetEnemy(templ->id)) enemies->PushEnemy(enemy);
        }
    }
    WarmUp(AllBullet, hooks.bullet);
    if (hooks.explosion && !AllExplosion.empty()) {
        WarmUp(AllExplosion, hooks.explosion);
        // New explosions start their return timers when activated; the pool has them back already.
        engine::World::Get().scheduler().Kill("explode");
    }
    WarmUp(AllItem, hooks.item);
    WarmUp(AllStatus, hooks.status);
    if (BattleHooks::openCloud) BattleHooks::openCloud();
}

}  // namespace Gameplay
