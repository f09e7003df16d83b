/*
 * Flattens a spline into samples with a running distance for each, then answers position and
 * direction queries by searching those distances. The two arrays match index by index once Build
 * has run, and queries on an empty path return zero values.
 */
#include "engine/CatmullRom.h"

#include <algorithm>

namespace engine {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only bend the curve between them.
Vec3 CatmullRom::Interpolate(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

void CatmullRom::Reserve(size_t points, int samplesPerSegment) {
    // Each segment adds its samples to the one starting point: 4 points at 10 per segment need 3 ·
    // 10 + 1 = 31.
    const size_t samples =
        points < 2 ? 1 : (points - 1) * static_cast<size_t>(std::max(1, samplesPerSegment)) + 1;
    samples_.reserve(samples);
    cumulative_.reserve(samples);
}

void CatmullRom::Build(std::span<const Vec3> points, int samplesPerSegment) {
    samplesPerSegment_ = std::max(1, samplesPerSegment);
    pointCount_ = points.size();
    samples_.clear();
    cumulative_.clear();
    if (points.empty()) return;
    samples_.push_back(points[0]);
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        Vec3 p1 = points[i], p2 = points[i + 1];
        Vec3 p0 = i > 0 ? points[i - 1] : p1 * 2 - p2;
        Vec3 p3 = i + 2 < n ? points[i + 2] : p2 * 2 - p1;
        // Starts at 1 because the segment's first point is already stored, by the previous segment
        // or before the loop.
        for (int s = 1; s < samplesPerSegment_; ++s)
            samples_.push_back(Interpolate(p0, p1, p2, p3, static_cast<float>(s) / samplesPerSegment_));
        samples_.push_back(p2);  // exact, so waypoints are met where they were asked for
    }
    cumulative_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i)
        cumulative_.push_back(cumulative_.back() + Vec3::Distance(samples_[i - 1], samples_[i]));
}

float CatmullRom::DistanceOfPoint(size_t i) const {
    // Point i sits at a fixed sample: with 10 per segment, point 2 is sample 20. An index past the
    // end yields the full length.
    size_t sample = i * static_cast<size_t>(samplesPerSegment_);
    if (cumulative_.empty()) return 0;
    return cumulative_[std::min(sample, cumulative_.size() - 1)];
}

size_t CatmullRom::PieceAt(float distance) const {
    // The first sample beyond the distance ends the piece; pieces of no length are skipped.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t end = static_cast<size_t>(it - cumulative_.begin());
    // Needs at least two samples, which callers check. With distances 0, 1, 1, 3, a query at 1
    // finds end 3 and so piece 2; a query at 3 finds end 4, pulled back to 3.
    end = std::clamp<size_t>(end, 1, samples_.size() - 1);
    return end - 1;
}

Vec3 CatmullRom::PositionAt(float distance) const {
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || distance <= 0) return samples_.front();
    if (distance >= Length()) return samples_.back();
    size_t i = PieceAt(distance);
    float piece = cumulative_[i + 1] - cumulative_[i];
    float t = piece > 0 ? (distance - cumulative_[i]) / piece : 0;
    return Vec3::Lerp(samples_[i], samples_[i + 1], t);
}

Vec3 CatmullRom::TangentAt(float distance) const {
    if (samples_.size() < 2 || Length() <= 0) return {};
    size_t i = PieceAt(std::clamp(distance, 0.0f, Length()));
    // At the very end (or on a piece of no length) look back to the last piece that moves.
    while (i > 0 && cumulative_[i + 1] - cumulative_[i] <= 0)
        --i;
    // Looks forward only when the search back stopped at a first piece that has no length either.
    while (i + 2 < samples_.size() && cumulative_[i + 1] - cumulative_[i] <= 0)
        ++i;
    return (samples_[i + 1] - samples_[i]).Normalized();
}

}  // namespace engine
