/*
 * Checks how StatText turns numbers into text, sorts a range into one of three words by two
 * limits, and reads a slow duration off a tower pointer.
 */
#include "towers/StatText.h"

#include <gtest/gtest.h>

#include "towers/ArcherTower.h"
#include "towers/LiquidTower.h"
#include "towers/SlowTower.h"

namespace Unit::Tower {
namespace {

TEST(StatTextTest, NumbersReadInTheirShortestDecimalForm) {
    struct Row {
        float value;
        const char* text;
    };
    // The sign of negative zero must not survive: -0.0f reads "0", while -3.5f keeps its minus.
    const Row rows[] = {
        {1.5f, "1.5"}, {10, "10"},    {0.8f, "0.8"},  {0.05f, "0.05"},   {2.25f, "2.25"},
        {100, "100"},  {15, "15"},    {0, "0"},       {-0.0f, "0"},      {-3.5f, "-3.5"},
        {0.1f, "0.1"}, {1.2f, "1.2"}, {1234, "1234"}, {0.333f, "0.333"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(StatText::Number(row.value), row.text) << row.value;
}

TEST(StatTextTest, RangesAreShortMediumOrLongAtTheThresholds) {
    struct Row {
        float range;
        const char* word;
    };
    // Both limits belong to the lower word, so 2.5 is still short and 3.5 still medium.
    const Row rows[] = {{1, "short"}, {2.5f, "short"}, {2.51f, "medium"}, {3.5f, "medium"}, {3.6f, "long"}};
    for (const Row& row : rows)
        EXPECT_EQ(StatText::RangeWord(row.range, 2.5f, 3.5f), row.word) << row.range;
}

TEST(StatTextTest, OnlyTheLiquidAndArcherTowersSlowForAWhile) {
    LiquidTower liquid;
    liquid.timeSlow = 1.5f;
    ArcherTower archer;
    archer.slowTime = 0.8f;
    SlowTower artillery;
    EXPECT_FLOAT_EQ(StatText::SlowTime(&liquid), 1.5f);
    EXPECT_FLOAT_EQ(StatText::SlowTime(&archer), 0.8f);
    // Zero means no timed slow, the same answer for another kind of tower and for null.
    EXPECT_FLOAT_EQ(StatText::SlowTime(&artillery), 0);
    EXPECT_FLOAT_EQ(StatText::SlowTime(nullptr), 0);
}

}  // namespace
}  // namespace Unit::Tower
