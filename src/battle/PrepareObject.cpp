/*
 * Runs the whole warm-up inside Awake, in a fixed order: range circle, tower pools, enemies, the
 * remaining pools, then the ready event. Nothing is spread over frames, so its cost falls on the
 * scene load.
 */
#include "battle/PrepareObject.h"

#include "battle/BattleEvents.h"
#include "battle/EnemySpawner.h"
#include "battle/FieldPool.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace Gameplay {

engine::GameObject* PrepareObject::MakeRangeCircle(engine::GameObject* parent) {
    engine::GameObject* circle = engine::World::Get().CreateObject("Range", parent);
    auto* sprite = circle->AddComponent<engine::SpriteRenderer>("maps/range_circle");
    sprite->sortingOrder = 5;  // over the ground and the build points, under towers and enemies
    circle->SetActive(false);
    return circle;
}

void PrepareObject::Awake() {
    if (!range) range = MakeRangeCircle(gameObject())->Ref();
    for (FieldPool* pool : FieldPool::InScene(FieldPoolKind::Towers, FieldPoolKind::Towers))
        pool->WarmUp();
    if (!AllEnemy.empty()) {
        Unit::Enemy::EnemySpawner* enemies = Unit::Enemy::EnemySpawner::Instance();
        for (const engine::Ref<Unit::Enemy::EnemyController>& templ : AllEnemy) {
            if (!templ) continue;
            // Pushed back at once, so the enemy waits in the pool under its template's id; a null
            // result is skipped.
            if (Unit::Enemy::EnemyController* enemy = enemies->GetEnemy(templ->id)) enemies->PushEnemy(enemy);
        }
    }
    for (FieldPool* pool : FieldPool::InScene(FieldPoolKind::Projectiles, FieldPoolKind::Statuses))
        pool->WarmUp();
    // Invoked last because listeners may take the field as ready, with every pool above already
    // warmed.
    BattleEvents::Get().fieldReady.Invoke();
}

}  // namespace Gameplay
