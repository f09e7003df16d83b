#include "battle/Director.h"

#include <span>

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/SpriteRenderer.h"

namespace Gameplay {

Director::Director(const Director& other)
    : ComponentT(other),
      t(other.t),
      waypoints(other.waypoints),
      duration(other.duration),
      ease(other.ease),
      loops(other.loops) {}

void Director::Start() {
    if (engine::TrailRenderer* trail = t.Get())
        trail->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
}

void Director::OnEnable() {
    RestartPath();
}

void Director::OnDisable() {
    // Hidden guides need no motion; the next activation starts a fresh lap anyway.
    myPath.Kill();
}

void Director::OnComplete() {
    if (engine::TrailRenderer* trail = t.Get()) trail->Clear();
}

void Director::RestartPath() {
    myPath.Kill();
    if (waypoints.empty()) return;
    go().SetPosition(waypoints.front());
    OnComplete();
    if (waypoints.size() < 2) return;
    // The path motion starts where the object stands, which is now the first waypoint.
    std::span<const engine::Vec3> rest(waypoints.data() + 1, waypoints.size() - 1);
    myPath = engine::Motions()
                 .Path(gameObject(), rest, duration)
                 .SetEase(ease)
                 .SetLoops(loops)
                 .OnLoop([this] { OnComplete(); })
                 .OnComplete([this] { OnComplete(); });
}

}  // namespace Gameplay
