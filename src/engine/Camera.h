#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Orthographic camera: `orthographicSize` is half the visible height in world units. The view is
// centred on the object's position. Screen points are pixels with the origin at the top left.
class Camera : public ComponentT<Camera> {
public:
    CK_CLASS_NAME(Camera);
    float orthographicSize = 5.76f;
    Color backgroundColor = Color::FromRgb(0x2b3a4a);

    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;

    float Aspect() const;
    float HalfWidth() const { return orthographicSize * Aspect(); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;
};

}  // namespace engine
