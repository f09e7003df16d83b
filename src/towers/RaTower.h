#pragma once
#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 0, the phoenix.
class RaTower : public engine::ComponentT<RaTower, MainTower> {
public:
    CK_CLASS_NAME(RaTower);

    float timeBurn = 0;       // seconds
    float dps = 0;            // burn damage per second
    float skillCooldown = 0;  // seconds between strikes
    bool canUseSkill = false;
    bool autoCast = false;

    // A main tower's row is its mission's; identity and names come from the table's first row.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        ReadSharedColumns(table, row, 0, false);
        timeBurn = CSVReader::Scaled(table, row, "time_burn", 1000);
        damage = CSVReader::Float(table, row, "damage");
        dps = CSVReader::Float(table, row, "dam_per_sec");
        skillCooldown = CSVReader::Float(table, row, "cooldown");
        reloadTime = CSVReader::Scaled(table, row, "reload", 1000);
        Init();
    }
};

}  // namespace Unit::Tower
