/*
 * Converts between screen pixels and world units for an orthographic view, chooses the main camera
 * and adds a fading shake. Cameras join a list held by the world when enabled and leave it when
 * disabled. Both conversions start from the shaken centre, so they agree with each other during a
 * shake.
 */
#include "engine/Camera.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {
// Enabled cameras in enabling order; the last enabled one is the main camera. Kept by the world,
// so a reset world forgets its cameras.
struct CameraRegistry : WorldSystem {
    explicit CameraRegistry(World&) {}
    std::vector<Ref<Camera>> cams;
};
std::vector<Ref<Camera>>& Cameras() {
    return World::Get().System<CameraRegistry>().cams;
}
}  // namespace

Camera* Camera::main() {
    // Dead references are dropped only from the back; those further down wait until they surface
    // or a camera is disabled.
    auto& cams = Cameras();
    while (!cams.empty() && !cams.back())
        cams.pop_back();
    return cams.empty() ? nullptr : cams.back().Get();
}

void Camera::OnEnable() {
    Cameras().push_back(Ref<Camera>(this));
}

void Camera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<Camera>& r) { return !r || r.Raw() == this; });
}

float Camera::Aspect() const {
    return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.0f;
}

float Camera::UnitsPerPixel() const {
    // With a size of 5.76 and a height of 1152 pixels, one pixel covers 0.01 units.
    return Screen::height > 0 ? 2.0f * orthographicSize / static_cast<float>(Screen::height) : 0.0f;
}

void Camera::Shake(float seconds, float amplitude) {
    shakeEnd_ = Time::unscaledTime + seconds;
    shakeSeconds_ = seconds;
    shakeAmplitude_ = amplitude;
}

Vec3 Camera::ViewCentre() const {
    Vec3 c = gameObject()->Position();
    double left = shakeEnd_ - Time::unscaledTime;
    if (left <= 0 || shakeSeconds_ <= 0) return c;
    // Falls from 1 to 0 over the shake: halfway through, an amplitude of 0.08 is down to 0.04.
    float fade = static_cast<float>(left / shakeSeconds_);
    auto t = static_cast<float>(Time::unscaledTime * 60.0);
    return c + Vec3(std::sin(t * 2.1f), std::cos(t * 2.9f), 0) * (shakeAmplitude_ * fade);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec3 c = ViewCentre();
    float upp = UnitsPerPixel();
    // Screen y grows downwards and world y upwards, hence the minus sign.
    return {c.x + (screen.x - Screen::width * 0.5f) * upp, c.y - (screen.y - Screen::height * 0.5f) * upp, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 c = ViewCentre();
    float upp = UnitsPerPixel();
    // Without a screen height the scale is 0, and dividing by it must be avoided.
    if (upp <= 0) return {};
    return {(world.x - c.x) / upp + Screen::width * 0.5f, Screen::height * 0.5f - (world.y - c.y) / upp};
}

}  // namespace engine
