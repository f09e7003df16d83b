/*
 * Checks where SmallFn keeps a lambda's captures, and that copying, moving, reassigning and
 * clearing it treat both kinds of storage alike.
 */
#include "engine/SmallFn.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace engine {
namespace {

TEST(SmallFnTest, SmallCapturesStayInsideBigOnesGoToTheHeap) {
    int calls = 0;
    double a = 1, b = 2;
    SmallFn<int(int)> small = [&calls, a, b](int x) {
        ++calls;
        return x + static_cast<int>(a + b);
    };
    EXPECT_FALSE(small.OnHeap());
    EXPECT_EQ(small(4), 7);

    // Sixteen doubles take 128 bytes, too many for the room inside, while one reference and two
    // doubles fit.
    std::array<double, 16> big{};
    big[3] = 5;
    SmallFn<int(int)> large = [big](int x) { return x + static_cast<int>(big[3]); };
    EXPECT_TRUE(large.OnHeap());
    EXPECT_EQ(large(1), 6);

    // Copies and moves keep working for both, and empty ones say so.
    for (SmallFn<int(int)>* f : {&small, &large}) {
        SmallFn<int(int)> copy = *f;
        SmallFn<int(int)> moved = std::move(copy);
        EXPECT_FALSE(copy);
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved(0), (*f)(0));
    }
    small = nullptr;
    EXPECT_FALSE(small);
}

TEST(SmallFnTest, CapturesAreDestroyedExactlyOnce) {
    auto token = std::make_shared<int>(0);
    {
        SmallFn<void()> f = [token] {};
        SmallFn<void()> g = f;
        SmallFn<void()> h = std::move(g);
        EXPECT_EQ(token.use_count(), 3);  // the test's, f's and h's
        // The assignment drops f's own copy of the token and takes one from h, so the count stays
        // at 3; g was emptied by the move.
        f = h;
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
}

}  // namespace
}  // namespace engine
