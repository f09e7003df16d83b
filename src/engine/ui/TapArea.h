#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class TapShape { Circle, Box };

// A touchable area of a world object, in world units about the object's position plus `offset`
// (both scaled by the object's lossy scale). A press and its release that both land on it, with no
// widget under the pointer at the press, call "OnMouseClick" on its object's components. Where
// areas overlap, the one drawn in front takes the tap: smaller z, then the later made.
class TapArea : public ComponentT<TapArea> {
public:
    CK_CLASS_NAME(TapArea);
    TapShape shape = TapShape::Circle;
    float radius = 0.5f;  // circle
    Vec2 size{1, 1};      // box
    Vec2 offset{};

    void OnEnable() override;

    Vec2 WorldCenter() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // The front-most active area containing the world point, or null.
    static TapArea* FrontmostAt(Vec2 world);
};

}  // namespace engine::ui
