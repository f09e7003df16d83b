#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A thick polyline through a list of points: lightning bolts, beams, a bot's arm. Points are in
// world space, or in the object's local frame when `useWorldSpace` is off (they then move, turn
// and scale with it). Width and colour run from `start…` at the first point to `end…` at the last,
// by distance along the line; `loop` joins the last point back to the first. An optional sprite is
// stretched along the whole line (across its width top to bottom), tinted by the colours.
class LineRenderer : public ComponentT<LineRenderer> {
public:
    CK_CLASS_NAME(LineRenderer);

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::string sprite;  // empty: plain colour
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; shrinking keeps the first ones.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (reads give the origin).
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::span<const Vec3> points);
    const std::vector<Vec3>& Positions() const { return positions_; }
    // A point in world space, whichever space the line keeps its points in.
    Vec3 WorldPoint(int index) const;
    // Width and colour at a fraction of the way along the line.
    float WidthAt(float t) const { return startWidth + (endWidth - startWidth) * Clamp01(t); }
    Color ColorAt(float t) const { return Color::Lerp(startColor, endColor, Clamp01(t)); }

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine
