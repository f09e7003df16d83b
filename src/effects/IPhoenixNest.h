#pragma once
#include <cstddef>

#include "battle/EnemyController.h"
#include "engine/Math.h"

namespace Unit::Bullet {

// What the phoenix reads from the tower it perches on: the enemies in its sight in order of
// entry, the points it swoops back past and perches on, and the burn it sets.
class IPhoenixNest {
public:
    virtual ~IPhoenixNest() = default;
    virtual size_t EnemiesInSight() const = 0;
    virtual Unit::Enemy::EnemyController* EnemyInSight(size_t i) const = 0;
    virtual engine::Vec3 FirePosition() const = 0;
    virtual engine::Vec3 PerchPosition() const = 0;
    virtual float BurnDamagePerSecond() const = 0;
    virtual float BurnSeconds() const = 0;
};

}  // namespace Unit::Bullet
