/*
 * Checks how resizing a line's point list keeps, adds or ignores points, and how useWorldSpace
 * decides whether a point goes through the object's transform.
 */
#include "engine/LineRenderer.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

class LineRendererTest : public testing_support::EngineTest {};

TEST_F(LineRendererTest, PointCountGrowsWithOriginsAndShrinksKeepingTheFirstPoints) {
    GameObject* o = world().CreateObject("bolt");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions(std::vector<Vec3>{{1, 1, 0}, {2, 2, 0}});
    line->SetPositionCount(4);
    EXPECT_EQ(line->GetPosition(1), Vec3(2, 2, 0));
    EXPECT_EQ(line->GetPosition(3), Vec3());
    // The list holds indexes 0 to 3 here, so the write to 7 must neither fail nor grow it.
    line->SetPosition(7, {9, 9, 0});  // out of range: ignored
    line->SetPositionCount(1);
    ASSERT_EQ(line->positionCount(), 1);
    EXPECT_EQ(line->GetPosition(0), Vec3(1, 1, 0));
    EXPECT_EQ(line->GetPosition(5), Vec3());
}

TEST_F(LineRendererTest, LocalPointsFollowTheObjectAndWorldPointsDoNot) {
    GameObject* o = world().CreateObject("arm");
    o->localPosition = {10, 0, 0};
    o->localRotation = 90;
    o->localScale = {2, 2, 1};
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositions(std::vector<Vec3>{{1, 0, 0}});
    EXPECT_EQ(line->WorldPoint(0), Vec3(1, 0, 0));
    line->useWorldSpace = false;
    // Scale comes first, then the turn, then the move: (1, 0, 0) becomes (2, 0, 0), then (0, 2,
    // 0), then (10, 2, 0).
    const Vec3 p = line->WorldPoint(0);
    EXPECT_NEAR(p.x, 10, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
}

}  // namespace
}  // namespace engine
