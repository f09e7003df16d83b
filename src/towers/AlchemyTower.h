#pragma once
#include <array>
#include <cstdint>

#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 1: slowing or freezing volleys.
class AlchemyTower : public engine::ComponentT<AlchemyTower, MainTower> {
public:
    CK_CLASS_NAME(AlchemyTower);

    std::array<float, 2> duration{};     // seconds: [0] slow, [1] freeze
    std::array<float, 2> reload_time{};  // seconds: [0] slow mode, [1] frozen mode
    int32_t maxTarget = 0;
    float slowScale = 0;
    int32_t shatterRate = 0;  // percent

    // A main tower's row is its mission's; identity and names come from the table's first row.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        ReadSharedColumns(table, row, 0, false);
        damage = CSVReader::Float(table, row, "damage");
        slowScale = CSVReader::Scaled(table, row, "slow_percent", 100);
        duration[0] = CSVReader::Scaled(table, row, "slow_time", 1000);
        duration[1] = CSVReader::Scaled(table, row, "freeze_time", 1000);
        maxTarget = CSVReader::Int(table, row, "max_target");
        reload_time[0] = CSVReader::Scaled(table, row, "reload_slow", 1000);
        reload_time[1] = CSVReader::Scaled(table, row, "reload_freeze", 1000);
        shatterRate = CSVReader::Int(table, row, "break_percent");
        Init();
    }

private:
    int32_t mode = 0;  // 0 slow, 1 frozen
};

}  // namespace Unit::Tower
