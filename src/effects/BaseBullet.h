#pragma once
#include <cstdint>

#include "battle/DamageLedger.h"
#include "battle/EnemyController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace Unit::Explosion {
class BaseExplosion;
}

namespace Unit::Bullet {

// Base of everything a tower or an item sends onto the field to do harm. Instances are pooled by
// BulletSpawner and never destroyed during a battle; a launcher sets the fields and calls its
// kind's launch operation.
class BaseBullet : public engine::ComponentT<BaseBullet> {
public:
    CK_CLASS_NAME(BaseBullet);

    // Inert projectiles meet nobody; live ones meet only live enemies.
    static constexpr int kInertLayer = 0;
    static constexpr int kLiveLayer = 12;

    engine::Ref<Unit::Enemy::EnemyController> target;
    // The launcher, a component that is a DamageSource (a tower): a hit reads its damage then.
    engine::Ref<engine::Component> myTower;
    int32_t id = 0;  // the kind's pool key, 0-19

    // Launch; the base does nothing.
    virtual void Init() {}
    // Back to the idle state; the base does nothing.
    virtual void Reset() {}

protected:
    // Hands this projectile back to the battle's pool.
    void ReturnToPool();
    // Plays the projectile's own sound source from the start, if its template gave it one.
    void PlayOwnSound() const;
    // Whether `other` is this projectile's own target.
    bool IsOwnTarget(const engine::GameObject* other) const;
    // The launching tower's damage now (0 once the tower is gone).
    float TowerDamage() const;
    // The launching tower as the balance ledger names it.
    Gameplay::DamageLedger::Source Source() const;
    // Hits `enemy` for `amount` in the launching tower's name (the balance ledger counts it).
    void HitInTowerName(Unit::Enemy::EnemyController& enemy, float amount) const;
    // An explosion of kind `explosionId` here, opened with `damage` and `radius`, its hits
    // counted in the launching tower's name.
    Unit::Explosion::BaseExplosion* ExplodeInTowerName(int explosionId, float damage, float radius) const;

    // Where the enemy will be after `seconds` at its current speed (slows included).
    static engine::Vec3 Lead(const Unit::Enemy::EnemyController& enemy, float seconds);
    // The top of a lobbed arc: distance × `low` when the launch is at most 0.5 above the landing,
    // else × `high`.
    static float LobHeight(engine::Vec3 from, engine::Vec3 to, float low, float high);
};

}  // namespace Unit::Bullet
