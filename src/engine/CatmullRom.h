#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A Catmull-Rom spline through points, flattened into a polyline of a fixed number of samples per
// segment, which is what motions walk along (so speed along the path is even, whatever the
// spacing of the points). The spline is the uniform kind, as tweening tools use; the missing
// control points beyond the ends are mirrored (2·p0 − p1), so the path leaves the first point
// heading for the second.
class CatmullRom {
public:
    static constexpr int kSamplesPerSegment = 10;

    CatmullRom() = default;
    explicit CatmullRom(std::span<const Vec3> points, int samplesPerSegment = kSamplesPerSegment) {
        Build(points, samplesPerSegment);
    }

    // Rebuilds in place; keeps its storage, so a reused path allocates nothing once warm.
    void Build(std::span<const Vec3> points, int samplesPerSegment = kSamplesPerSegment);
    // Room for a path through this many points, so building one that long allocates nothing.
    void Reserve(size_t points, int samplesPerSegment = kSamplesPerSegment);

    // The point of the spline between points i and i + 1 at t in [0, 1].
    static Vec3 Interpolate(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    float Length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    size_t PointCount() const { return pointCount_; }
    // Distance along the path at which the i-th given point is reached (0 for the first).
    float DistanceOfPoint(size_t i) const;

    Vec3 PositionAt(float distance) const;
    // Direction of travel at a distance (unit length, xy and z), the direction of the polyline
    // piece under it; zero for a path of no length.
    Vec3 TangentAt(float distance) const;

    const std::vector<Vec3>& Samples() const { return samples_; }

private:
    size_t PieceAt(float distance) const;  // index i of the sample piece [i, i + 1]

    std::vector<Vec3> samples_;
    std::vector<float> cumulative_;  // distance from the start to each sample
    size_t pointCount_ = 0;
    int samplesPerSegment_ = kSamplesPerSegment;
};

}  // namespace engine
