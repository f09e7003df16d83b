#pragma once
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 3, the artillery.
class SlowTower : public engine::ComponentT<SlowTower, BaseTower> {
public:
    CK_CLASS_NAME(SlowTower);

    float damageRadius = 0;  // world units

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseTower::ReadRow(table, row);
        damageRadius = Data::CSVReader::Scaled(table, row, "aoe", 10);
    }
    bool TakeUpgrade(Data::UnitUpgrade what, int percent) override {
        if (what != Data::UnitUpgrade::AreaOfEffect) return BaseTower::TakeUpgrade(what, percent);
        damageRadius = damageRadius * (static_cast<float>(percent) + 100.0f) / 100.0f;
        return true;
    }
};

}  // namespace Unit::Tower
