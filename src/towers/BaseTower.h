#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/RefRemapper.h"

namespace Unit::Tower {

// Base of every tower, regular or main: identity, the values the tower tables write into its
// template, the range and the enemies inside it. Targeting and attacks come with the towers.
class BaseTower : public engine::ComponentT<BaseTower> {
public:
    CK_CLASS_NAME(BaseTower);
    using ENEMY_TYPE = Unit::Enemy::EnemyController::ENEMY_TYPE;

    int32_t id = 0;  // kind (regular) or main tower, 0-3
    std::string myName;
    std::string description;
    int32_t level = 0;   // 0-5
    int32_t branch = 0;  // 0-2

protected:
    bool isReady = false;

public:
    bool canAttack = false;  // live on a build point; never on templates
    bool isDisable = false;  // held by a web
    float reloadTime = 0;    // seconds
    float rangeRadius = 0;   // world units
    // The range trigger, on a child of the tower; its radius follows rangeRadius.
    engine::Ref<engine::Collider2D> range;
    float damage = 0;
    int32_t cost = 0;                                    // gold to build or upgrade to this identity
    int32_t sellCost = 0;                                // gold paid back on selling
    std::vector<engine::Ref<BaseTower>> nextLevelTower;  // upgrade targets: other templates
    std::vector<engine::Ref<Unit::Enemy::EnemyController>> enemyInSight;
    engine::Ref<Unit::Enemy::EnemyController> currentTarget;
    std::vector<ENEMY_TYPE> TYPE_FILTER{ENEMY_TYPE::NORMAL};

    // Ready to attack, the range at rangeRadius, no target and nobody in sight. Every kind's
    // Init calls this first; the tables call it on templates.
    virtual void Init();
    bool IsReady() const { return isReady; }

    // Puts rangeRadius onto the range trigger (when the tower has one).
    void ApplyRangeRadius();

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Tower
