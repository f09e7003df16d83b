/*
 * Checks the step that carries a player's stored upgrade levels into the tower templates. A
 * ReadUpgrade component clamps the levels to the upgrade table and changes the template values by
 * percentages, and readUpgradeData on the manager tells that this was done. Two tests call
 * ApplyLevel directly to look at a single change, and the last leaves the fixture aside and goes
 * through the real boot.
 */
#include "progress/ReadUpgrade.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "content/Content.h"
#include "data/CSVReader.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "screens/worldmap/upgrade/UpgradeFixture.h"
#include "towers/LiquidTower.h"
#include "towers/SlowTower.h"

namespace {

using Unit::Tower::BaseTower;

class ReadUpgradeTest : public upgrade_test::UpgradeTest {};

TEST_F(ReadUpgradeTest, StoredLevelsReachTheTemplatesOnceARun) {
    User().upgradeData = {2, 1, 0, 0, 1};
    const float archer = Tower(0, 3)->damage;
    const float liquid = static_cast<Unit::Tower::LiquidTower*>(Tower(1, 0))->timeSlow;
    for (int start = 0; start < 3; ++start) {
        world().CreateObject("reader")->AddComponent<ReadUpgrade>();
        Tick();
    }
    EXPECT_TRUE(manager->readUpgradeData);
    // Track 0 holds two levels of 10 percent, which compound: 1.1 * 1.1 = 1.21. Three readers have
    // run by now, so a second application would already show as 1.21 * 1.21 = 1.4641.
    EXPECT_NEAR(Tower(0, 3)->damage, archer * 1.21f, 1e-3f * archer);
    EXPECT_FLOAT_EQ(static_cast<Unit::Tower::LiquidTower*>(Tower(1, 0))->timeSlow, liquid * 1.2f);
}

TEST_F(ReadUpgradeTest, StoredLevelsBeyondTheTableAreClampedWithALogLine) {
    // A damaged record once held the largest int32: the boot looped up to it for most of a minute.
    User().upgradeData = {2147483647, 3, -4, 1, 2147483647};
    const float archer = Tower(0, 3)->damage;
    engine::LogCapture log;
    world().CreateObject("reader")->AddComponent<ReadUpgrade>();
    Tick();
    // The stored record itself is corrected, not just the levels applied: one too high falls to
    // the track's last level, a negative one rises to 0, and the in-range 3 and 1 stay as they
    // are.
    EXPECT_EQ(User().upgradeData, (std::array<int32_t, 5>{5, 3, 0, 1, 1}));
    EXPECT_TRUE(log.Contains("stored upgrade level 2147483647 of track 0 is beyond the table's 5 levels"));
    EXPECT_TRUE(log.Contains("stored upgrade level 2147483647 of track 4 is beyond the table's 1 levels"));
    EXPECT_TRUE(log.Contains("stored upgrade level -4 of track 2"));
    EXPECT_FALSE(log.Contains("track 1 is"));
    EXPECT_NEAR(Tower(0, 3)->damage, archer * 1.61051f, 1e-3f * archer);  // the five levels, once
}

TEST_F(ReadUpgradeTest, AnExtremePercentRaisesTheValueInsteadOfWrappingNegative) {
    const float before = Tower(0, 0)->damage;
    ReadUpgrade::ApplyLevel(0, "damage", 2147483647);
    // 100 + 2147483647 does not fit in an int32, which is where a negative factor would come from.
    // The true factor is about 2.1e7, so the bound of 1e7 leaves ample room for rounding.
    EXPECT_GT(Tower(0, 0)->damage, before * 1e7f);
}

TEST_F(ReadUpgradeTest, EachParameterChangesItsOwnValueOnEveryTemplateOfTheKind) {
    struct Case {
        const char* param;
        int track;
        int percent;
        std::function<float(BaseTower*)> value;
        float factor;
    };
    // The track picks the tower kind, so a getter's static_cast holds only for the track beside
    // it: LiquidTower for 1, SlowTower for 3. "speed" shortens the reload time, hence 0.8 for 20
    // percent.
    const Case cases[] = {
        {"damage", 0, 10, [](BaseTower* t) { return t->damage; }, 1.1f},
        {"range", 1, 20, [](BaseTower* t) { return t->rangeRadius; }, 1.2f},
        {"range", 1, 20, [](BaseTower* t) { return t->range->radius; }, 1.2f},
        {"stun_time", 1, 20, [](BaseTower* t) { return static_cast<Unit::Tower::LiquidTower*>(t)->timeSlow; },
         1.2f},
        {"speed", 2, 20, [](BaseTower* t) { return t->reloadTime; }, 0.8f},
        {"aoe", 3, 15, [](BaseTower* t) { return static_cast<Unit::Tower::SlowTower*>(t)->damageRadius; },
         1.15f},
        {"bogus", 3, 15, [](BaseTower* t) { return t->damage; }, 1.0f},
        {"damage", 4, 50, [](BaseTower* t) { return t->damage; }, 1.0f},  // track 4 is never applied
    };
    for (const Case& c : cases) {
        manager->ReadRegularTables();
        // Track 4 has no tower kind of its own here, so it is checked against kind 0, whose damage
        // must not move.
        const int kind = c.track < 4 ? c.track : 0;
        const auto& group = manager->AllTowers[static_cast<size_t>(kind)].tower;
        std::vector<float> before;
        for (const auto& t : group)
            before.push_back(c.value(dynamic_cast<BaseTower*>(t.Get())));
        ReadUpgrade::ApplyLevel(c.track, c.param, c.percent);
        for (size_t i = 0; i < group.size(); ++i)
            EXPECT_FLOAT_EQ(c.value(dynamic_cast<BaseTower*>(group[i].Get())), before[i] * c.factor)
                << c.param << " on template " << i;
    }
}

TEST(ReadUpgradeAtBoot, TheStoredLevelsReachTheTemplatesAfterTheTables) {
    engine::World::Reset();
    cktest::TempDataFolder folder;
    Data::UserData::ResetInstance();
    Parameter::UpgradeParameter::ResetInstance();
    engine::PreferenceStore::SetString("user_data", R"({"upgradeData":[1,0,0,0,0],"gem":5})");
    content::RegisterAll();
    content::Boot();
    engine::World::Get().RunStartPass();

    const Parameter::Upgrade first = Parameter::UpgradeParameter::Instance().GetUpgrade(0, 0);
    ASSERT_EQ(first.param, "damage");
    const float table = static_cast<float>(
        Data::CSVReader::Int(Data::CSVReader::Read(content::TowerTablePath(0)), 0, "damage"));
    // With 0 in the table the comparison below would hold even if no upgrade were applied.
    ASSERT_GT(table, 0);
    const auto* archer =
        dynamic_cast<const BaseTower*>(Data::UnitParameterManager::Instance()->AllTowers[0].tower[0].Get());
    // The expected value starts from the CSV file, not from the template: had the tables been read
    // after the upgrade, damage would be back at the bare table value.
    EXPECT_FLOAT_EQ(archer->damage, table * static_cast<float>(100 + first.percent) / 100.0f);
    EXPECT_TRUE(Data::UnitParameterManager::Instance()->readUpgradeData);

    // These objects outlive a world, so without the reset the stored level would leak into later
    // tests.
    Data::UserData::ResetInstance();
    Parameter::UpgradeParameter::ResetInstance();
    engine::World::Reset();
}

}  // namespace
