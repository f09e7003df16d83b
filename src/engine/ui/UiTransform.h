#pragma once
#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::ui {

// Interface layout needs only per-axis scale and translation (no rotation), so every mapping
// from a widget's local space to the screen is p -> p * scale + offset. A negative scale flips.
struct UiTransform {
    Vec2 scale{1, 1};
    Vec2 offset{};

    constexpr Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
    // This mapping after `inner`: result(p) = this(inner(p)).
    constexpr UiTransform After(const UiTransform& inner) const {
        return {{scale.x * inner.scale.x, scale.y * inner.scale.y}, Apply(inner.offset)};
    }
    Vec2 Inverse(Vec2 q) const {
        return {scale.x != 0 ? (q.x - offset.x) / scale.x : 0, scale.y != 0 ? (q.y - offset.y) / scale.y : 0};
    }
    // The screen rectangle covering the local rectangle [min, max].
    Rect MapRect(Vec2 min, Vec2 max) const {
        Vec2 a = Apply(min), b = Apply(max);
        float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
        return {x0, y0, std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
};

}  // namespace engine::ui
