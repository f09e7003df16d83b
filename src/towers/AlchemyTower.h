#pragma once
#include <array>
#include <cstdint>

#include "effects/BaseBullet.h"
#include "engine/Audio.h"
#include "engine/Handle.h"
#include "towers/MainTower.h"

namespace Unit::Tower {

// Main tower 1: at the release frame of its "attack" animation it lobs one chemical bottle at
// each of the first enemies of its range, up to maxTarget. The player picks the bottle: slowing
// (mode 0) or freezing (mode 1), each with its own reload and effect duration.
class AlchemyTower : public engine::ComponentT<AlchemyTower, MainTower> {
    CK_METHODS(AlchemyTower, MainTower, CK_METHOD(AlchemyTower, OnAttack))

public:
    CK_CLASS_NAME(AlchemyTower);

    engine::ObjectRef firePoint;         // where the bottles leave
    std::array<float, 2> duration{};     // seconds: [0] slow, [1] freeze
    std::array<float, 2> reload_time{};  // seconds: [0] slow mode, [1] frozen mode
    int32_t maxTarget = 0;
    float slowScale = 0;
    int32_t shatterRate = 0;  // percent
    // Only their pool ids are used.
    engine::Ref<Unit::Bullet::BaseBullet> mySlowBullet;
    engine::Ref<Unit::Bullet::BaseBullet> myFrozenBullet;

    void Init() override;
    void Attack() override;
    // The release frame: the volley.
    void OnAttack();

    void ShowOption(TowerOption& t) override;
    void OnSelectOption(int id) override;
    void OnMakeAction(int id) override;
    int ModeInForce() const override { return mode; }

    void RemapReferences(engine::RefRemapper& remap) override;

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
    // Sets the bottle's own values for the mode in force and launches it.
    void LaunchBottle(Unit::Bullet::BaseBullet& bullet) const;
    // The still shows the brew of the mode in force: its idle and shot come in venom green and in
    // frost blue. `cutShot`: a shot of the other brew may be cut short (a new one starts).
    void ShowBrew(bool cutShot) const;

    int32_t mode = 0;  // 0 slow, 1 frozen
};

}  // namespace Unit::Tower
