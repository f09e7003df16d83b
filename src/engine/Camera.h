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

    // A short shake of the view (the phone's vibration on a desktop). Real time, so it shows
    // while the game is frozen; the same pattern every time, so runs stay reproducible.
    void Shake(float seconds = 0.25f, float amplitude = 0.08f);
    // The centre the view is drawn around: the object's position plus any shake.
    Vec3 ViewCentre() const;

private:
    double shakeEnd_ = 0;
    float shakeSeconds_ = 0;
    float shakeAmplitude_ = 0;
};

}  // namespace engine
