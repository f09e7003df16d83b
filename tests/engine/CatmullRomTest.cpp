/*
 * Checks a smooth curve through given points that is addressed by distance travelled. The curve is
 * sampled at a fixed number of places per segment, and positions, tangents and the total length
 * are then looked up by distance. Distances outside the path are held to its ends.
 */
#include "engine/CatmullRom.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CatmullRomTest, PassesThroughEveryPointWithTenSamplesPerSegment) {
    const std::vector<Vec3> points = {{0, 0, 0}, {2, 3, 0.3f}, {5, 1, 0.1f}, {6, 6, 0.6f}};
    CatmullRom path(points);
    // Four points make three segments of 10 samples, plus one closing sample: 31. Point i
    // therefore sits at sample i * 10.
    ASSERT_EQ(path.Samples().size(), 3u * 10u + 1u);
    ASSERT_EQ(path.PointCount(), points.size());
    float last = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        ExpectNear(path.Samples()[i * 10], points[i]);
        ExpectNear(path.PositionAt(path.DistanceOfPoint(i)), points[i]);
        EXPECT_GT(path.DistanceOfPoint(i), last);
        last = path.DistanceOfPoint(i);
    }
    EXPECT_FLOAT_EQ(path.DistanceOfPoint(3), path.Length());
    // A curve through the points is longer than the straight lines between them.
    float chords = 0;
    for (size_t i = 1; i < points.size(); ++i)
        chords += Vec3::Distance(points[i - 1], points[i]);
    EXPECT_GT(path.Length(), chords);
    ExpectNear(path.PositionAt(-1), points.front());
    ExpectNear(path.PositionAt(path.Length() + 1), points.back());
}

TEST(CatmullRomTest, StraightPointsGiveAStraightEvenPath) {
    // Uneven spacing along a line still stays on the line.
    CatmullRom path(std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {4, 4, 0}});
    EXPECT_NEAR(path.Length(), 4 * std::sqrt(2.0f), 1e-4f);
    for (float d : {0.0f, 0.7f, 2.5f, 5.0f, path.Length()}) {
        Vec3 p = path.PositionAt(d);
        EXPECT_NEAR(p.x, p.y, 1e-4f);
        // The path starts at the origin and is straight, so the distance travelled must equal the
        // distance from the origin, even though the second segment is three times as long as the
        // first.
        EXPECT_NEAR(Vec2(p.x, p.y).Length(), d, 1e-3f);
        ExpectNear(path.TangentAt(d), Vec3{0.70710678f, 0.70710678f, 0});
    }
}

TEST(CatmullRomTest, DegeneratePathsAreHarmless) {
    CatmullRom none(std::vector<Vec3>{});
    EXPECT_EQ(none.Length(), 0);
    ExpectNear(none.PositionAt(1), {});
    CatmullRom one(std::vector<Vec3>{{2, 3, 0}});
    ExpectNear(one.PositionAt(5), {2, 3, 0});
    ExpectNear(one.TangentAt(0), {});
    // Two equal points give a segment of length zero. A division by that length would yield NaN,
    // which EXPECT_NEAR rejects.
    CatmullRom same(std::vector<Vec3>{{1, 1, 0}, {1, 1, 0}});
    EXPECT_EQ(same.Length(), 0);
    ExpectNear(same.PositionAt(0.5f), {1, 1, 0});
}

}  // namespace
}  // namespace engine
