#pragma once
#include "battle/EnemyController.h"
#include "engine/Collider2D.h"
#include "engine/RefRemapper.h"

namespace Unit::Enemy {

// The web-throwing boss: notices towers inside its range and disables one at a time.
class Boss2 : public engine::ComponentT<Boss2, EnemyController> {
public:
    CK_CLASS_NAME(Boss2);

    engine::Ref<engine::Collider2D> range;  // its reach, a trigger on a child
    float duration = 0;                     // seconds a web holds a tower
    float cooldown = 0;                     // seconds between two webs

    void RemapReferences(engine::RefRemapper& remap) override {
        EnemyController::RemapReferences(remap);
        remap(range);
    }
};

}  // namespace Unit::Enemy
