#pragma once
#include <array>
#include <cstdint>

#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 3: drops bots, one kind per mode (mine, octobot, trap, sentinel).
class AutobotTower : public engine::ComponentT<AutobotTower, MainTower> {
public:
    CK_CLASS_NAME(AutobotTower);

    std::array<float, 4> damages{};      // per mode
    std::array<float, 4> reload_time{};  // seconds, per mode
    float maxNumOfSentinel = 0;
    int32_t maxNumOfEnemiesPulled = 0;
    float spikeTrapDuration = 0;

    // A main tower's row is its mission's; identity and names come from the table's first row.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        ReadSharedColumns(table, row, 0, false);
        static constexpr const char* kDamages[] = {"mine_damage", "octo_damage", "trap_dps",
                                                   "sentinel_damage"};
        static constexpr const char* kReloads[] = {"reload_mine", "reload_pull", "reload_trap", "reload_sen"};
        for (size_t m = 0; m < 4; ++m)
            damages[m] = CSVReader::Float(table, row, kDamages[m]);
        for (size_t m = 0; m < 4; ++m)
            reload_time[m] = CSVReader::Scaled(table, row, kReloads[m], 1000);
        maxNumOfEnemiesPulled = CSVReader::Int(table, row, "max_pull_enemy");
        spikeTrapDuration = CSVReader::Float(table, row, "trap_duration");
        maxNumOfSentinel = CSVReader::Float(table, row, "max_sentinel");
        Init();
    }

private:
    int32_t mode = 0;
};

}  // namespace Unit::Tower
