#pragma once
#include <cstdint>

#include "effects/BaseBullet.h"
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 1. At its animation's release frame it sprays slowing shots at the earliest living
// enemies of its range, one each (OnAttack2), or lobs an oil jar at its target (OnAttack3).
class LiquidTower : public engine::ComponentT<LiquidTower, BaseTower> {
    CK_METHODS(LiquidTower, BaseTower, CK_METHOD(LiquidTower, OnAttack2), CK_METHOD(LiquidTower, OnAttack3))

public:
    CK_CLASS_NAME(LiquidTower);

    engine::Ref<Unit::Bullet::BaseBullet> myBullet;  // a projectile template; only its id is used
    engine::ObjectRef firePoint;
    int32_t numOfTarget = 0;  // most enemies one spray reaches
    float timeSlow = 0;       // seconds
    float slowScale = 0;

    void Attack() override;
    void OnAttack2();
    void OnAttack3();

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseTower::ReadRow(table, row);
        slowScale = Data::CSVReader::Scaled(table, row, "slow_percent", 100);
        timeSlow = Data::CSVReader::Scaled(table, row, "stun_time", 1000);
    }
    bool TakeUpgrade(Data::UnitUpgrade what, int percent) override {
        if (what != Data::UnitUpgrade::StunTime) return BaseTower::TakeUpgrade(what, percent);
        timeSlow = timeSlow * (static_cast<float>(percent) + 100.0f) / 100.0f;
        return true;
    }
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    Unit::Bullet::BaseBullet* Shot();
};

}  // namespace Unit::Tower
