#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Motion.h"
#include "engine/RefRemapper.h"
#include "engine/TrailRenderer.h"

namespace Gameplay {

// A path guide: a small marker that runs along an enemy path with a fading trail while the
// player prepares, so the roads read at a glance. The map shows and hides it.
class Director : public engine::ComponentT<Director> {
public:
    CK_CLASS_NAME(Director);

    Director() = default;
    // Copies the configuration; a copy has no path running until it is activated.
    Director(const Director& other);

    engine::Ref<engine::TrailRenderer> t;

    // The path animation's configuration: world waypoints (the first is where every lap starts),
    // the length of one lap, its easing and how many laps (-1: endless).
    std::vector<engine::Vec3> waypoints;
    float duration = 8;
    engine::EaseType ease = engine::EaseType::Linear;
    int loops = -1;

    // The running path animation, while the guide is active.
    engine::Motion myPath;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Bound to the end of the path (and of every lap): the trail would otherwise draw a streak
    // from the path's end back to its start.
    void OnComplete();

    void RemapReferences(engine::RefRemapper& remap) override { remap(t); }

private:
    void RestartPath();
};

}  // namespace Gameplay
