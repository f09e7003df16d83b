/*
 * Checks that a seed repeats its sequence and that ranges keep to their bounds.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

namespace engine {

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    int a[8];
    for (int& v : a)
        v = Random::Range(0, 1000);
    Random::Seed(42);
    for (int v : a)
        EXPECT_EQ(v, Random::Range(0, 1000));
}

TEST(Random, RangesStayInBounds) {
    Random::Seed(7);
    for (int i = 0; i < 10000; ++i) {
        // The upper end is left out for whole numbers, so this gives -3 to 3.
        int n = Random::Range(-3, 4);
        ASSERT_GE(n, -3);
        ASSERT_LT(n, 4);
        float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    // An empty range returns its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace engine
