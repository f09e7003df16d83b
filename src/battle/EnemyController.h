#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace Unit::Enemy {

// An enemy. For now the values the enemy table writes into its template and the kind's
// configuration; walking, damage and death come with the battle.
class EnemyController : public engine::ComponentT<EnemyController> {
public:
    CK_CLASS_NAME(EnemyController);

    enum class ENEMY_TYPE { NORMAL = 0, FLY = 1 };
    enum class AnimationState { None = 0, MoveRight = 1, MoveLeft = 2, MoveUp = 3, MoveDown = 4, Die = 5 };
    enum class EnemySize { Small = 0, Normal = 1, Large = 2, Boss = 3 };

    ENEMY_TYPE MY_TYPE = ENEMY_TYPE::NORMAL;  // configured per kind
    int32_t id = 0;
    std::string myName;
    float closeDistance = 0.0025f;  // squared: a node counts as reached within 0.05
    float originSpeed = 0;          // world units per second
    float speed = 0;
    int32_t goldBonus = 0;
    int32_t life = 0;
    std::string description;
    int32_t gemDrop = 0;
    int32_t dropRate = 0;  // percent
    float totalHealthPoint = 0;
    float currentHealthPoint = 0;
    AnimationState animationState = AnimationState::None;
    EnemySize enemySize = EnemySize::Normal;  // configured per kind
};

}  // namespace Unit::Enemy
