#pragma once
#include <cstdint>

#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 2: bolts and a discharge.
class ThunderTower : public engine::ComponentT<ThunderTower, MainTower> {
public:
    CK_CLASS_NAME(ThunderTower);

    int32_t numOfStep = 0;  // points of the bolt line, both ends included
    float skillDamage = 0;
    float skillCooldown = 0;  // seconds between discharges

    // A main tower's row is its mission's; identity and names come from the table's first row.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        ReadSharedColumns(table, row, 0, false);
        damage = CSVReader::Float(table, row, "damage");
        reloadTime = CSVReader::Scaled(table, row, "reload", 1000);
        skillDamage = CSVReader::Float(table, row, "aoe_damage");
        skillCooldown = CSVReader::Float(table, row, "cooldown");
        Init();
    }

private:
    bool autoCast = false;
    bool canUseSkill = false;
};

}  // namespace Unit::Tower
