/*
 * Fills the EnemyParameter singleton by id and checks how records shift, what a lookup outside the
 * range returns, and that a gap is refused.
 */
#include "data/Parameter/EnemyParameter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Parameter {
namespace {

TEST(EnemyParameterTest, RecordsAreKeptByIdWithAZeroRecordOutside) {
    EnemyParameter::ResetInstance();
    EnemyParameter& p = EnemyParameter::Instance();
    p.SetEnemyParameter({0, "Scrapling", 40, 60, 5, 1, false, "Fodder"});
    p.SetEnemyParameter({1, "Gustbat", 30, 100, 6, 1, true, "Flies"});
    // The id is the insert position, so Gustbat moves to index 2 and is found there although it
    // was stored with id 1.
    p.SetEnemyParameter({1, "Skitter", 20, 120, 4, 1, false, "Fast"});  // goes in front of Gustbat
    EXPECT_EQ(p.GetNumberOfEnemy(), 3);
    EXPECT_EQ(p.GetEnemyParameter(1).name, "Skitter");
    EXPECT_EQ(p.GetEnemyParameter(2).name, "Gustbat");
    // Just below, just past and far past the three stored records.
    for (int outside : {-1, 3, 99}) {
        EXPECT_FALSE(p.IsIndexCorrection(outside));
        Enemy none = p.GetEnemyParameter(outside);
        EXPECT_EQ(none.id, 0);
        EXPECT_EQ(none.healthPoint, 0);
        EXPECT_TRUE(none.name.empty());
    }
    EXPECT_TRUE(p.IsIndexCorrection(0));
    // Only ids 0 to 3 could be inserted now; 5 would leave a gap.
    EXPECT_THROW(p.SetEnemyParameter({5, "Far", 1, 1, 1, 1, false, ""}), std::out_of_range);
    EnemyParameter::ResetInstance();
}

}  // namespace
}  // namespace Parameter
