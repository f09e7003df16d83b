/*
 * Records a moving object's path as a ring of ageing points and works out the width and colour for
 * a given age. Enabling empties the ring and adds the trail to RendererSteps; disabling empties it
 * and takes the trail off again. Each Step ages the points, drops expired ones from the head and
 * may append the current position at the tail.
 */
#include "engine/TrailRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/RendererSteps.h"
#include "engine/Time.h"

namespace engine {

// The ring and steps_ are left out on purpose: a copy starts with no points and registers itself
// when it is enabled.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : ComponentT<TrailRenderer>(other),
      time(other.time),
      startWidth(other.startWidth),
      endWidth(other.endWidth),
      startColor(other.startColor),
      endColor(other.endColor),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      useUnscaledTime(other.useUnscaledTime),
      maxPoints(other.maxPoints),
      sortingLayer(other.sortingLayer),
      sortingOrder(other.sortingOrder) {}

TrailRenderer::~TrailRenderer() {
    if (steps_) steps_->Remove(this);
}

void TrailRenderer::Awake() {
    Reserve();
}

void TrailRenderer::OnEnable() {
    Clear();
    steps_ = &RendererSteps::Get();
    steps_->Add(this);
}

void TrailRenderer::OnDisable() {
    Clear();
    if (steps_) steps_->Remove(this);
    steps_ = nullptr;
}

void TrailRenderer::Reserve() {
    const size_t want = static_cast<size_t>(std::max(2, maxPoints));
    if (ring_.size() == want) return;
    ring_.assign(want, Point{});
    head_ = count_ = 0;
}

void TrailRenderer::Clear() {
    head_ = count_ = 0;
}

// With time 0.5 and widths 0.2 to 0, an age of 0.25 gives t = 0.5 and a width of 0.1. A time of
// zero or less gives the end width.
float TrailRenderer::WidthAt(float age) const {
    const float t = time > 0 ? Clamp01(age / time) : 1.0f;
    return startWidth + (endWidth - startWidth) * t;
}

Color TrailRenderer::ColorAt(float age) const {
    const float t = time > 0 ? Clamp01(age / time) : 1.0f;
    return Color::Lerp(startColor, endColor, t);
}

void TrailRenderer::Step() {
    const float delta = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    Reserve();  // only does work when maxPoints changed
    for (size_t i = 0; i < count_; ++i)
        ring_[(head_ + i) % ring_.size()].age += delta;
    // Points are stored oldest first, so the loop can stop at the first one still young enough.
    while (count_ > 0 && ring_[head_].age >= time) {
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    if (!emitting) return;
    const Vec2 here = go().Position().xy();
    if (count_ > 0) {
        const Point& last = GetPoint(count_ - 1);
        if (Vec2::Distance(here, last.position) < minVertexDistance) return;
    }
    if (count_ == ring_.size()) {
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    ring_[(head_ + count_) % ring_.size()] = Point{here, 0};
    ++count_;
}

}  // namespace engine
