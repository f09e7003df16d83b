#pragma once
#include <cstdint>

#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 1.
class LiquidTower : public engine::ComponentT<LiquidTower, BaseTower> {
public:
    CK_CLASS_NAME(LiquidTower);

    int32_t numOfTarget = 0;  // most enemies one spray reaches
    float timeSlow = 0;       // seconds
    float slowScale = 0;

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
};

}  // namespace Unit::Tower
