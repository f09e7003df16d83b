/*
 * Checks that a sprite's pivot is read from data-pivot on the SVG root, as two fractions from 0 to
 * 1, and falls back to the centre when that is absent or unusable. FromSvg works on a text, while
 * Of looks up a file and caches the answer, so its test clears the cache before and after.
 */
#include "engine/SpritePivot.h"

#include <gtest/gtest.h>

#include "support/TempOverlay.h"

namespace engine {
namespace {

TEST(SpritePivotTest, TheRootMayMoveThePivotFromTheCentre) {
    struct Case {
        const char* svg;
        Vec2 want;
    } cases[] = {
        {R"(<svg width="10" height="10"/>)", {0.5f, 0.5f}},
        {R"(<svg width="10" height="10" data-pivot="0.5 0.9"/>)", {0.5f, 0.9f}},
        {R"(<svg data-pivot = '0,1' width="10" height="10"/>)", {0, 1}},
        {R"(<svg width="10" height="10" data-pivot="1.5 0"/>)", {0.5f, 0.5f}},  // not a fraction
        {R"(<svg width="10" height="10" data-pivot="0.2"/>)", {0.5f, 0.5f}},
        {R"(<svg width="10"><g data-pivot="0 0"/></svg>)", {0.5f, 0.5f}},  // only the root counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpritePivot::FromSvg(c.svg), c.want) << c.svg;
}

TEST(SpritePivotTest, PivotsOfFilesAreReadOnceAndMissingOnesAreCentred) {
    cktest::TempOverlay overlay;
    SpritePivot::ClearCache();
    overlay.Write("Sprites/pivot_test/unit.svg", R"(<svg width="10" height="10" data-pivot="0.5 1"/>)");
    EXPECT_EQ(SpritePivot::Of("pivot_test/unit"), Vec2(0.5f, 1));
    // With the file gone, the cache is the only place the next call can get 0.5 1 from.
    overlay.Remove("Sprites/pivot_test/unit.svg");
    EXPECT_EQ(SpritePivot::Of("pivot_test/unit"), Vec2(0.5f, 1)) << "cached";
    EXPECT_EQ(SpritePivot::Of("pivot_test/none"), SpritePivot::kCentre);
    SpritePivot::ClearCache();
}

}  // namespace
}  // namespace engine
