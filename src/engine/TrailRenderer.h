#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RendererSteps;

// A fading ribbon behind a moving object. Once per tick (after motions) the object's world
// position is recorded when it has moved at least `minVertexDistance` from the last point; a point
// lives `time` seconds. Widths and colours run from `start…` at the object to `end…` at a point
// that is `time` old. The points sit in a ring of `maxPoints`, made once, so a trail never
// allocates while it plays; when the ring is full the oldest point gives way.
//
// Activation and deactivation clear the trail, so an object taken from a pool never drags a
// ribbon from where it was last used.
class TrailRenderer : public ComponentT<TrailRenderer> {
public:
    CK_CLASS_NAME(TrailRenderer);

    struct Point {
        Vec2 position;  // world
        float age = 0;  // seconds since it was recorded
    };

    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other);
    ~TrailRenderer() override;

    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;  // off: records nothing new; the points already there still fade
    bool useUnscaledTime = false;
    int maxPoints = 64;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Forgets every point.
    void Clear();
    size_t PointCount() const { return count_; }
    // Recorded points from the oldest (0) to the newest.
    const Point& GetPoint(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    // Width and colour of a point of this age.
    float WidthAt(float age) const;
    Color ColorAt(float age) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RendererSteps;
    void Step();
    void Reserve();

    std::vector<Point> ring_;
    size_t head_ = 0;  // index of the oldest point
    size_t count_ = 0;
    RendererSteps* steps_ = nullptr;
};

}  // namespace engine
