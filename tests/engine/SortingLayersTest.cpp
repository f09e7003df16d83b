/*
 * Checks that SortingLayers::Compare can serve as the order of a sort.
 */
#include "engine/SortingLayers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SortingLayersTest, KnownLayersInTheirOrderWithUnknownOnesByNameAfterDefault) {
    std::vector<std::string> layers = {"bullet", "zeta", "tower n enemy", "Default", "alpha", "bullet"};
    std::sort(layers.begin(), layers.end(),
              [](const std::string& a, const std::string& b) { return SortingLayers::Compare(a, b) < 0; });
    // The unknown names, alpha and zeta, come alphabetically between Default and the other known
    // layers. Equal names compare as 0, so the repeated bullet ends up side by side.
    const std::vector<std::string> want = {"Default", "alpha", "zeta", "tower n enemy", "bullet", "bullet"};
    EXPECT_EQ(layers, want);
    EXPECT_EQ(SortingLayers::Compare("bullet", "bullet"), 0);
}

}  // namespace
}  // namespace engine
