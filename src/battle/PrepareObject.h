#pragma once
#include <vector>

#include "battle/EnemyController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RefRemapper.h"
#include "foundation/SceneSingleton.h"

namespace engine {
class GameObject;
}

namespace Gameplay {

// The battle scene's warm-up: as the scene loads, one instance of every listed enemy is made and
// handed straight back to its pool, and so is one of everything each FieldPool of the scene serves
// (towers before the enemies, then projectiles, explosions, items, statuses), so nothing is first created
// in the middle of a wave. Then the field is ready and the curtain opens on the battle.
class PrepareObject : public engine::ComponentT<PrepareObject>, public SceneSingleton<PrepareObject> {
public:
    CK_CLASS_NAME(PrepareObject);

    // Enemy templates to warm up, each listed once.
    std::vector<engine::Ref<Unit::Enemy::EnemyController>> AllEnemy;
    // The one range circle the build points show around a selected tower; made at warm-up when
    // the scene does not supply one.
    engine::ObjectRef range;

    // An inactive range circle of radius 1 at scale 1 (build points scale it by the tower's range).
    static engine::GameObject* MakeRangeCircle(engine::GameObject* parent);

    void Awake() override;

    void RemapReferences(engine::RefRemapper& remap) override { remap(range); }
};

}  // namespace Gameplay
