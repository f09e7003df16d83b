#pragma once
#include "battle/EnemyController.h"

namespace Unit::Enemy {

// The healer boss: stops at intervals to heal every enemy on the field.
class Boss1 : public engine::ComponentT<Boss1, EnemyController> {
public:
    CK_CLASS_NAME(Boss1);

    float timeActiveSkill = 0;  // seconds between heals
    float healAmount = 0;       // share of each enemy's full health restored by one heal
};

}  // namespace Unit::Enemy
