/*
 * Exercises the GameData singleton, which holds the health, gold, waves, enemy schedule, path
 * lines and tower locks of a mission. The setters are checked for clamping and for the linked
 * values they change, the schedule and lines for insertion by position, and ResetMission for what
 * it restores and announces. The instance is shared by the whole process, so it is reset before
 * and after each test.
 */
#include "data/GameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Data {
namespace {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override { GameData::ResetInstance(); }
    void TearDown() override { GameData::ResetInstance(); }
    GameData& g() { return GameData::Instance(); }
};

TEST_F(GameDataTest, StartsWithNoHealthNoWaveAndNothingLocked) {
    EXPECT_EQ(g().CurrentHealth(), 0);
    EXPECT_EQ(g().CurrentWave, -1);
    EXPECT_EQ(g().itemLock, (std::array<bool, 5>{}));
    // A wave that was never stored gives null, not an empty list.
    EXPECT_EQ(g().GetListEnemyStartInfoByWave(0), nullptr);
}

TEST_F(GameDataTest, PropertyRulesClampAndCarryTheLinkedValue) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(GameData&);
        int currentHealth, totalHealth, originGold, gold;
    };
    // Health is held between 0 and the total, so 25 out of 20 becomes 20. Gold has only the lower
    // bound, so 900 stands although the origin is 100. Setting a total or an origin also
    // overwrites the current value, but not the other way round.
    const Case cases[] = {
        {"health below 0", [](GameData& d) { d.SetCurrentHealth(-3); }, 0, 20, 100, 100},
        {"health above the total", [](GameData& d) { d.SetCurrentHealth(25); }, 20, 20, 100, 100},
        {"health inside", [](GameData& d) { d.SetCurrentHealth(7); }, 7, 20, 100, 100},
        {"total sets current", [](GameData& d) { d.SetTotalHealth(12); }, 12, 12, 100, 100},
        {"negative total", [](GameData& d) { d.SetTotalHealth(-4); }, 0, 0, 100, 100},
        {"origin gold sets gold", [](GameData& d) { d.SetOriginGold(250); }, 20, 20, 250, 250},
        {"negative origin gold", [](GameData& d) { d.SetOriginGold(-1); }, 20, 20, 0, 0},
        {"negative gold", [](GameData& d) { d.SetGold(-7); }, 20, 20, 100, 0},
        {"gold above origin", [](GameData& d) { d.SetGold(900); }, 20, 20, 100, 900},
    };
    for (const Case& c : cases) {
        // Each case starts from health 20 of 20 and gold 100 of 100, so the columns a case does
        // not touch must still show those numbers.
        GameData::ResetInstance();
        g().SetTotalHealth(20);
        g().SetOriginGold(100);
        c.set(g());
        EXPECT_EQ(g().CurrentHealth(), c.currentHealth) << c.what;
        EXPECT_EQ(g().TotalHealth(), c.totalHealth) << c.what;
        EXPECT_EQ(g().OriginGold(), c.originGold) << c.what;
        EXPECT_EQ(g().Gold(), c.gold) << c.what;
    }
}

TEST_F(GameDataTest, ScheduleEntriesAreInsertedAtTheirPosition) {
    // Arguments are wave, position, time, enemy and gate. Enemies 5 and 6 take positions 0 and 1;
    // enemy 7 then goes in at 1 and moves 6 to 2, so the order is 5, 7, 6.
    g().SetEnemyStartInfo(0, 0, 0, 5, 0);
    g().SetEnemyStartInfo(0, 1, 1000, 6, 1);
    g().SetEnemyStartInfo(0, 1, 500, 7, 0);  // in front of the entry at position 1
    g().SetEnemyStartInfo(1, 0, 0, 8, 2);
    EXPECT_EQ(g().TotalWave, 2);
    EXPECT_EQ(*g().GetListEnemyStartInfoByWave(0),
              (std::vector<EnemyStartInfo>{{0, 5, 0}, {500, 7, 0}, {1000, 6, 1}}));
    EXPECT_EQ(*g().GetListEnemyStartInfoByWave(1), (std::vector<EnemyStartInfo>{{0, 8, 2}}));
    // Waves count from 0, so TotalWave itself is one past the last and gives null.
    EXPECT_EQ(g().GetListEnemyStartInfoByWave(g().TotalWave), nullptr);

    // Beyond the end of a wave, or a wave that skips one: nothing is stored.
    EXPECT_THROW(g().SetEnemyStartInfo(1, 2, 0, 1, 0), std::out_of_range);
    EXPECT_THROW(g().SetEnemyStartInfo(3, 0, 0, 1, 0), std::out_of_range);
    // Wave 2 would be the next new one, but its first entry has to be at position 0. The refused
    // call must not leave an empty wave behind, which the checks below confirm.
    EXPECT_THROW(g().SetEnemyStartInfo(2, 1, 0, 1, 0), std::out_of_range);
    EXPECT_EQ(g().TotalWave, 2);
    EXPECT_EQ(g().GetListEnemyStartInfoByWave(1)->size(), 1u);
    EXPECT_EQ(g().GetListEnemyStartInfoByWave(2), nullptr);

    g().ClearListEnemy();
    EXPECT_EQ(g().GetListEnemyStartInfoByWave(0), nullptr);
}

TEST_F(GameDataTest, LinesInsertAheadAndAnIndexPastTheEndGivesTheLast) {
    // With no lines stored the lookup still gives a usable pointer, to an empty list of points.
    EXPECT_TRUE(g().GetLinePoint(0)->empty());
    g().InsertLinePoint(0, {{9, 9}});
    g().InsertLinePoint(0, {{0, 0}, {1, 0}});
    g().InsertLinePoint(1, {{0, 1}, {1, 1}});
    // Each insertion pushes the line from (9, 9) back by one, from index 0 to 3. That makes four
    // lines, so 99 falls back to index 3, while inserting at 9 is out of range.
    g().InsertLinePoint(2, {{0, 2}, {1, 2}});
    EXPECT_EQ(g().GetLinePoint(0)->at(0).y, 0);
    EXPECT_EQ(g().GetLinePoint(2)->at(0).y, 2);
    EXPECT_EQ(g().GetLinePoint(99)->at(0).x, 9);  // the older line, pushed back to the end
    EXPECT_THROW(g().InsertLinePoint(9, {}), std::out_of_range);

    // The handle is taken before the lines are cleared. It must keep its points readable, while a
    // new lookup finds nothing.
    GameData::LinePoints held = g().GetLinePoint(1);
    g().ClearListLinePoint();
    EXPECT_EQ(held->at(0).y, 1);  // an enemy on the line keeps it
    EXPECT_TRUE(g().GetLinePoint(0)->empty());
}

TEST_F(GameDataTest, TowerLockMatchesAllThreeParts) {
    g().listLock = {{1, 2, 0}, {3, 1, 1}};
    EXPECT_TRUE(g().CheckTowerLock(1, 2, 0));
    EXPECT_TRUE(g().CheckTowerLock(3, 1, 1));
    // Differs from a locked entry only in the last part; the next one swaps its first two.
    EXPECT_FALSE(g().CheckTowerLock(1, 2, 1));
    EXPECT_FALSE(g().CheckTowerLock(2, 1, 0));
}

TEST_F(GameDataTest, ResetMissionRestoresTheStartAndAnnouncesHealthWaveAndGold) {
    g().SetTotalHealth(20);
    g().SetOriginGold(300);
    // Totals are set first because they overwrite the current values. Health 4 and gold 15 then
    // differ from the start, so a reset that did nothing would show.
    g().SetCurrentHealth(4);
    g().SetGold(15);
    g().CurrentWave = 3;
    g().NumberOfEnemyActive = 9;
    g().GameSpeed = 2;
    g().IsGamePaused = g().IsBuying = g().IsGameOver = true;

    std::vector<std::string> calls;
    // The listeners are added after the setup, so its writes are not recorded. Each one reads the
    // value while it is being called, so "health 20/20" proves that health was restored before the
    // announcement.
    g().healthChanged.AddListener([&] {
        calls.push_back("health " + std::to_string(g().CurrentHealth()) + "/" +
                        std::to_string(g().TotalHealth()));
    });
    g().waveChanged.AddListener([&] { calls.push_back("wave " + std::to_string(g().CurrentWave)); });
    g().goldChanged.AddListener([&] { calls.push_back("gold " + std::to_string(g().Gold())); });
    g().ResetMission();
    // The order of the announcements is part of the check: health, then wave, then gold.
    EXPECT_EQ(calls, (std::vector<std::string>{"health 20/20", "wave -1", "gold 300"}));
    EXPECT_EQ(g().CurrentHealth(), 20);
    EXPECT_EQ(g().Gold(), 300);

    EXPECT_EQ(g().CurrentWave, -1);
    EXPECT_EQ(g().NumberOfEnemyActive, 0);
    EXPECT_EQ(g().GameSpeed, 1);
    EXPECT_FALSE(g().IsGamePaused || g().IsBuying || g().IsGameOver);

    calls.clear();  // every writer announces its write, unchanged or not
    g().SetGold(300);
    // The clamped value is announced, so 25 is heard as 20/20.
    g().SetCurrentHealth(25);
    g().SetCurrentWave(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"gold 300", "health 20/20", "wave 0"}));
}

}  // namespace
}  // namespace Data
