#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/core/BalanceReport.h"
#include "app/core/BuildOrders.h"
#include "app/core/ReferencePlayer.h"

// The difficulty curve the content page promises, held by the reference player: one seed per
// mission and build order here; docs/balance.md has several.
namespace app {
namespace {

constexpr uint64_t kSeed = 1;
// The mixed build orders must win missions 1 to this one.
constexpr int kMixedWinsUpTo = 7;
// No source deals a larger share of all damage over the ten missions.
constexpr double kMostOfTheDamage = 0.55;
// Where the main towers and the items are measured: both open, and the waves press hard.
constexpr int kMainTowerMission = 6;
constexpr int kItemMission = 6;
// Where each main tower and item shows its worth against the plain plan: late missions, where the
// plain plan loses health (or the mission), with fliers and ground enemies both in the waves.
constexpr int kMainTowerWorthMission = 9;
constexpr int kAutobotWorthMission = 10;  // its bots never reach fliers: mission 9 opens with a sky wave
constexpr int kItemWorthMission = 8;

std::string Describe(const MissionResult& r) {
    std::string s = r.won ? "won with " + std::to_string(r.stars) + " stars"
                          : "lost in wave " + std::to_string(r.lostAtWave);
    s += ", health " + std::to_string(r.health) + " of " + std::to_string(r.totalHealth) +
         ", health as waves began:";
    for (int h : r.healthAtWave)
        s += " " + std::to_string(h);
    return s;
}

TEST(BalancePlan, ShapesSpendInTheirOwnOrder) {
    BuildOrder o;
    o.topLevel = 1;
    struct Case {
        BuildOrder::Shape shape;
        int points;
        std::vector<std::array<int, 2>> plan;
    };
    const Case cases[] = {
        {BuildOrder::Shape::Wide, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}},
        {BuildOrder::Shape::Interleaved, 3, {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1}, {2, 1}}},
        {BuildOrder::Shape::FewEarly, 4, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {3, 1}}},
        {BuildOrder::Shape::Wide, 0, {}},
    };
    for (const Case& c : cases) {
        o.shape = c.shape;
        EXPECT_EQ(ReferencePlayer::Plan(o, c.points), c.plan)
            << static_cast<int>(c.shape) << " on " << c.points;
    }
    o.shape = BuildOrder::Shape::Wide;
    o.points = 2;
    o.mainTower = 1;
    o.mainTowerAfter = 1;
    EXPECT_EQ(ReferencePlayer::Plan(o, 5),
              (std::vector<std::array<int, 2>>{{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

// Mission 1, archers only: two scrape through, three never upgraded keep a clear two stars, four
// or three upgraded once lose (nearly) nothing. Its enemies all walk.
TEST(Balance, MissionOneRewardsEachArcherAndEachUpgrade) {
    const MissionResult two = PlayMission(1, BuildOrders::Archers(2, 0), kSeed);
    ASSERT_TRUE(two.played);
    EXPECT_TRUE(two.won) << Describe(two);
    EXPECT_LE(two.health, 10) << Describe(two);
    const MissionResult three = PlayMission(1, BuildOrders::Archers(3, 0), kSeed);
    EXPECT_EQ(three.stars, 2) << Describe(three);
    EXPECT_GE(three.health, 12) << Describe(three);
    EXPECT_GT(three.health, two.health);
    const MissionResult four = PlayMission(1, BuildOrders::Archers(4, 0), kSeed);
    EXPECT_EQ(four.stars, 3) << Describe(four);
    const MissionResult upgraded = PlayMission(1, BuildOrders::Archers(3, 1), kSeed);
    EXPECT_EQ(upgraded.health, upgraded.totalHealth) << Describe(upgraded);
    for (const MissionResult* r : {&two, &three, &four, &upgraded}) {
        EXPECT_EQ(r->spent[1] + r->spent[2] + r->spent[3], 0);
        EXPECT_DOUBLE_EQ(r->damage[0], r->damage[0] + r->damage[1] + r->damage[2] + r->damage[3]);
    }
    // Kills pay about one and a half times the starting gold, so there is always more to spend.
    EXPECT_GT(upgraded.income, upgraded.startGold) << upgraded.income;
    EXPECT_LT(upgraded.income, upgraded.startGold * 2) << upgraded.income;
}

class IdleBalance : public ::testing::TestWithParam<int> {};

// Nobody wins by watching: with no tower built, every mission is lost before its last wave ends.
TEST_P(IdleBalance, IdlePlayerLoses) {
    const MissionResult r = PlayMission(GetParam(), BuildOrders::Idle(), kSeed);
    ASSERT_TRUE(r.played);
    EXPECT_FALSE(r.won) << Describe(r);
    EXPECT_GE(r.lostAtWave, 1);
    EXPECT_EQ(r.health, 0);
}
INSTANTIATE_TEST_SUITE_P(EveryMission, IdleBalance, ::testing::Range(1, 11));

class MixedBalance : public ::testing::TestWithParam<std::tuple<int, int>> {};

// Every mixed build order wins the early and middle missions, and the first two waves, kept light
// for the starting gold, cost at most one health.
TEST_P(MixedBalance, MixedOrderWins) {
    const auto [mission, index] = GetParam();
    const BuildOrder order = BuildOrders::Mixed()[static_cast<size_t>(index)];
    const MissionResult r = PlayMission(mission, order, kSeed);
    ASSERT_TRUE(r.played);
    EXPECT_TRUE(r.won) << order.name << ": " << Describe(r);
    ASSERT_GE(r.healthAtWave.size(), 3u) << Describe(r);
    EXPECT_GE(r.healthAtWave[2], r.totalHealth - 1) << order.name << ": " << Describe(r);
}
INSTANTIATE_TEST_SUITE_P(EarlyMissions, MixedBalance,
                         ::testing::Combine(::testing::Range(1, kMixedWinsUpTo + 1), ::testing::Range(0, 3)));

// How well a run went, for comparing two plans: any win beats any defeat, a later defeat beats an
// earlier one, then more health left (for a defeat, as its last wave began).
int Score(const MissionResult& r) {
    if (r.won) return 10000 + r.health;
    return 100 * r.lostAtWave + (r.healthAtWave.empty() ? 0 : r.healthAtWave.back());
}

// The plan with a main tower bought first (the starting gold pays for it), or with none.
BuildOrder WithMainTower(BuildOrder o, int mainTower) {
    o.name += mainTower < 0 ? ", no main tower" : ", main tower " + std::to_string(mainTower);
    o.mainTower = mainTower;
    o.mainTowerAfter = 0;
    return o;
}

class MixedAgainstArchers : public ::testing::TestWithParam<int> {};

// From mission 4 on, the same wide plan does better with every kind open than with archers alone.
TEST_P(MixedAgainstArchers, MixedDefenceBeatsArchersAlone) {
    const int mission = GetParam();
    const MissionResult archers = PlayMission(mission, BuildOrders::ArchersWide(), kSeed);
    const MissionResult mixed = PlayMission(mission, BuildOrders::MixedWideNoMainTower(), kSeed);
    EXPECT_GT(Score(mixed), Score(archers))
        << "mixed: " << Describe(mixed) << "\narchers: " << Describe(archers);
}
INSTANTIATE_TEST_SUITE_P(FromMissionFour, MixedAgainstArchers, ::testing::Range(4, 11));

// Over the ten missions no source deals more than about half of all damage: every kind, main
// tower and item has work to do.
TEST(Balance, NoKindDealsMostOfTheDamage) {
    std::array<double, 11> byKind{};
    double total = 0;
    for (int mission = 1; mission <= 10; ++mission) {
        const MissionResult r = PlayMission(mission, BuildOrders::Mixed()[1], kSeed);
        for (size_t k = 0; k < 8; ++k)
            byKind[k] += r.damage[k];
        byKind[8] += r.itemDamage[0];
        byKind[9] += r.itemDamage[1];
        byKind[10] += r.unnamedDamage;
    }
    for (double d : byKind)
        total += d;
    ASSERT_GT(total, 0);
    for (size_t k = 0; k < byKind.size(); ++k)
        EXPECT_LE(byKind[k] / total, kMostOfTheDamage)
            << "source " << k << " dealt " << byKind[k] << " of " << total;
}

class MainTowerBalance : public ::testing::TestWithParam<int> {};

// Each main tower does real work: bought first with the starting gold, it deals a real share of the
// damage.
TEST_P(MainTowerBalance, MainTowerDealsARealShare) {
    const int tower = GetParam();
    const MissionResult with =
        PlayMission(kMainTowerMission, WithMainTower(BuildOrders::Mixed()[0], tower), kSeed);
    EXPECT_GT(with.spent[static_cast<size_t>(4 + tower)], 0) << "never bought";
    double total = 0;
    for (double d : with.damage)
        total += d;
    EXPECT_GE(with.damage[static_cast<size_t>(4 + tower)], 0.1 * total) << Describe(with);
}
INSTANTIATE_TEST_SUITE_P(EachMainTower, MainTowerBalance, ::testing::Range(0, 4));

// Clearly better, for two runs of the same mission: a win against a defeat, a defeat in a later
// wave, or a win with more stars or at least two more health.
bool ClearlyBetter(const MissionResult& a, const MissionResult& b) {
    if (a.won != b.won) return a.won;
    if (!a.won) return a.lostAtWave > b.lostAtWave;
    return a.stars > b.stars || a.health >= b.health + 2;
}

struct WorthCase {
    const char* what;
    int mission;
    BuildOrder with;
    BuildOrder without;
    int modesUsed = 0;  // the main tower's modes the player must have put it in
    bool flag = false;  // and whether it must have planted the rally flag
};

class WorthItsPrice : public ::testing::TestWithParam<int> {};

// Each main tower, bought first out of the starting gold, does clearly better than the same plan
// spending that gold on regular towers; each item does clearly better than the plan without it.
// The missions are ones where the plain plan loses health, so there is something to win back.
TEST_P(WorthItsPrice, MainTowerOrItemHelps) {
    const BuildOrder plain = BuildOrders::MixedWideNoMainTower();
    const BuildOrder noItems = BuildOrders::WithItems(plain, false, false);
    const WorthCase cases[] = {
        {"phoenix", kMainTowerWorthMission, BuildOrders::MainTowerFirst(0), plain},
        // Venom for the waves, frost for the boss at the end.
        {"alchemy", kMainTowerWorthMission, BuildOrders::MainTowerFirst(1), plain, 0b11},
        {"thunder", kMainTowerWorthMission, BuildOrders::MainTowerFirst(2), plain},
        // Mines, octobots against the crowds, sentinels at the flag for the boss.
        {"autobot", kAutobotWorthMission, BuildOrders::MainTowerFirst(3), plain, 0b1011, true},
        {"meteor shower", kItemWorthMission, BuildOrders::WithItems(plain, true, false), noItems},
        {"freeze", kItemWorthMission, BuildOrders::WithItems(plain, false, true), noItems},
    };
    const WorthCase& c = cases[GetParam()];
    const MissionResult with = PlayMission(c.mission, c.with, kSeed);
    const MissionResult without = PlayMission(c.mission, c.without, kSeed);
    ASSERT_TRUE(with.played);
    int usedMain = 0;
    for (size_t k = 4; k < 8; ++k)
        usedMain += with.spent[k];
    EXPECT_TRUE(usedMain > 0 || with.itemsUsed > 0) << c.what << " never used";
    EXPECT_EQ(with.mainModesSeen & c.modesUsed, c.modesUsed)
        << c.what << " modes seen " << with.mainModesSeen;
    EXPECT_EQ(with.flagPlanted, c.flag) << c.what;
    EXPECT_TRUE(ClearlyBetter(with, without))
        << c.what << " in mission " << c.mission << "\nwith: " << Describe(with)
        << "\nwithout: " << Describe(without);
}
INSTANTIATE_TEST_SUITE_P(EachMainTowerAndItem, WorthItsPrice, ::testing::Range(0, 6));

// Items dropped on a threatening pack keep health that the same plan without them loses.
TEST(Balance, ItemsHelpWhenAWaveThreatensTheKeep) {
    BuildOrder with = BuildOrders::Mixed()[0];
    BuildOrder without = with;
    without.items = false;
    const MissionResult a = PlayMission(kItemMission, with, kSeed);
    const MissionResult b = PlayMission(kItemMission, without, kSeed);
    EXPECT_GE(a.itemsUsed, 2) << Describe(a);
    EXPECT_GT(a.itemDamage[0], 0);
    EXPECT_GT(Score(a), Score(b)) << "with items: " << Describe(a) << "\nwithout: " << Describe(b);
}

// The same seed and the same plan give the same battle.
TEST(Balance, ThePlayerIsDeterministic) {
    const BuildOrder order = BuildOrders::Mixed()[1];
    const MissionResult a = PlayMission(2, order, 7);
    const MissionResult b = PlayMission(2, order, 7);
    EXPECT_EQ(a.health, b.health);
    EXPECT_EQ(a.seconds, b.seconds);
    EXPECT_EQ(a.spent, b.spent);
    EXPECT_EQ(a.damage, b.damage);
    EXPECT_EQ(a.healthAtWave, b.healthAtWave);
}

}  // namespace
}  // namespace app
