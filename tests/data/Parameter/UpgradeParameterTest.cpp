/*
 * Fills the upgrade store through SetUpgradeParameter and reads it back through GetUpgrade. Rows
 * must arrive in order of track and level, or the store throws, while a lookup outside the stored
 * rows gives an empty record. The store is a singleton, so the test resets it before and after.
 */
#include "data/Parameter/UpgradeParameter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Parameter {
namespace {

Upgrade Row(int id, int level, int cost) {
    Upgrade u;
    u.id = id;
    u.level = level;
    u.param = "damage";
    u.percent = 10;
    u.cost = cost;
    u.name = "n";
    return u;
}

TEST(UpgradeParameterTest, RowsGoToTheirTrackAndLevelWithAnEmptyRecordOutside) {
    UpgradeParameter::ResetInstance();
    UpgradeParameter& p = UpgradeParameter::Instance();
    p.SetUpgradeParameter(Row(0, 0, 15));
    p.SetUpgradeParameter(Row(0, 1, 25));
    p.SetUpgradeParameter(Row(1, 0, 20));
    EXPECT_EQ(p.GetUpgrade(0, 1).cost, 25);
    EXPECT_EQ(p.GetUpgrade(1, 0).cost, 20);
    // Each pair is just outside what is stored: track 0 holds levels 0 and 1, and the last track
    // is 1.
    for (auto [id, level] : {std::pair{-1, 0}, {0, -1}, {0, 2}, {2, 0}}) {
        Upgrade none = p.GetUpgrade(id, level);
        EXPECT_EQ(none.cost, 0);
        EXPECT_EQ(none.mission, 0);
        EXPECT_TRUE(none.name.empty() && none.param.empty());
    }
    // Out of order: a level or a track that skips one.
    EXPECT_THROW(p.SetUpgradeParameter(Row(1, 2, 1)), std::out_of_range);
    EXPECT_THROW(p.SetUpgradeParameter(Row(3, 0, 1)), std::out_of_range);
    EXPECT_THROW(p.SetUpgradeParameter(Row(2, 1, 1)), std::out_of_range);
    // The refused rows for tracks 2 and 3 left no empty track behind when they threw.
    EXPECT_EQ(p.listUpgrade.size(), 2u);
    UpgradeParameter::ResetInstance();
}

}  // namespace
}  // namespace Parameter
