#pragma once
#include "effects/BaseBullet.h"
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 3, the artillery. At its animation's release frame it launches its projectile from
// its fire point at the target it captured when the attack started: a bomb (OnAttack), a rocket
// (OnAttack2) or a pulling bot (OnAttack3); which one is the animation's choice.
class SlowTower : public engine::ComponentT<SlowTower, BaseTower> {
    CK_METHODS(SlowTower, BaseTower, CK_METHOD(SlowTower, OnAttack), CK_METHOD(SlowTower, OnAttack2),
               CK_METHOD(SlowTower, OnAttack3))

public:
    CK_CLASS_NAME(SlowTower);

    static constexpr float kRocketClimb = 3;  // the rocket's high point above the fire point

    engine::Ref<Unit::Bullet::BaseBullet> myBullet;  // a projectile template; only its id is used
    engine::ObjectRef firePoint;

private:
    EnemyRef tempTarget;

public:
    float damageRadius = 0;  // world units

    void Attack() override;
    void OnAttack();
    void OnAttack2();
    void OnAttack3();

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseTower::ReadRow(table, row);
        damageRadius = Data::CSVReader::Scaled(table, row, "aoe", 10);
    }
    bool TakeUpgrade(Data::UnitUpgrade what, int percent) override {
        if (what != Data::UnitUpgrade::AreaOfEffect) return BaseTower::TakeUpgrade(what, percent);
        damageRadius = damageRadius * (static_cast<float>(percent) + 100.0f) / 100.0f;
        return true;
    }
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    // A projectile of the tower's kind at the fire point, or null.
    template <typename Kind>
    Kind* Launchable();
    engine::Vec3 FirePosition() const;
};

}  // namespace Unit::Tower
