/*
 * Guards the line's point storage: a bad index makes a write do nothing and a read give the
 * origin, and WorldPoint builds on GetPosition to bring a point into world space.
 */
#include "engine/LineRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is raised to 0 first, because cast straight to size_t it would become a
    // huge size.
    positions_.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vec3 point) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::SetPositions(std::span<const Vec3> points) {
    positions_.assign(points.begin(), points.end());
}

Vec3 LineRenderer::WorldPoint(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace || !gameObject() ? p : go().TransformPoint(p);
}

}  // namespace engine
