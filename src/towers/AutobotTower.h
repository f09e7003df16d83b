#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effects/BaseBullet.h"
#include "effects/ISentinelOwner.h"
#include "engine/Handle.h"
#include "towers/Flag.h"
#include "towers/MainTower.h"

namespace Unit::Bullet {
class SentinelBot;
}
namespace Unit::Tower {

// Main tower 3: throws bots instead of shots, one kind per mode: mines (0), the octobot that
// pulls enemies together (1), the driller that plants a spike trap (2), sentinels that guard the
// rally flag and blow up next to an enemy (3). A fifth menu button plants the flag.
class AutobotTower : public engine::ComponentT<AutobotTower, MainTower>, public Unit::Bullet::ISentinelOwner {
    CK_METHODS(AutobotTower, MainTower, CK_METHOD(AutobotTower, OnAttack))

public:
    CK_CLASS_NAME(AutobotTower);
    static constexpr int kRallyButton = 4;

    std::array<float, 4> damages{};      // per mode
    std::array<float, 4> reload_time{};  // seconds, per mode
    float maxNumOfSentinel = 0;
    int32_t maxNumOfEnemiesPulled = 0;
    float spikeTrapDuration = 0;
    engine::ObjectRef firePoint;
    engine::Ref<Flag> flag;
    std::vector<engine::Ref<Unit::Bullet::SentinelBot>> myBot;  // the live sentinels
    // The bots of modes 0-3; only their pool ids are used.
    engine::Ref<Unit::Bullet::BaseBullet> myMine, myOctobot, mySpikeTrap, mySentinel;

    void Init() override;
    void Attack() override;
    // The release frame: one bot of the mode in force.
    void OnAttack();
    // Every live sentinel to the new rally point.
    void Rally(engine::Vec3 pos);
    // A sentinel has blown up: it leaves the list.
    void RemoveBot(const Unit::Bullet::SentinelBot* bot) override;

    void ShowOption(TowerOption& t) override;
    void OnSelectOption(int id) override;
    void OnMakeAction(int id) override;
    int ModeInForce() const override { return mode; }

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;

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
    engine::Vec3 FirePosition() const;
    void LaunchOctobot(Unit::Bullet::BaseBullet* bot, engine::Vec3 des) const;
    // The body shows the bot of the mode in force in its chute; `cutShot` as in ShowModeBody.
    void ShowChuteBot(bool cutShot) const;

    int32_t mode = 0;  // 0 mine, 1 octobot, 2 trap, 3 sentinel
    engine::Ref<Unit::Enemy::EnemyController> tempTarget;
};

}  // namespace Unit::Tower
