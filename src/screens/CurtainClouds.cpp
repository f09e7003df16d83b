#include "screens/CurtainClouds.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "widgets/ClipLength.h"

namespace {
constexpr float kSlideSeconds = 0.8f;
// Beyond the edge, open: far enough that the puffs drawn at a bank's inner side leave the screen.
constexpr float kParkedGap = 0.08f;
}  // namespace

void CurtainClouds::Awake() {
    SetClosed(closed_);
}

void CurtainClouds::RemapReferences(engine::RefRemapper& remap) {
    remap(left);
    remap(right);
    remap(veil);
}

void CurtainClouds::SetClosed(float amount) {
    closed_ = std::clamp(amount, 0.0f, 1.0f);
    const float shift = (1 - closed_) * (bankWidth + kParkedGap);
    const bool visible = closed_ > 0;
    if (engine::ui::RectTransform* l = left.Get()) {
        l->anchorMin.x = -shift;
        l->anchorMax.x = bankWidth - shift;
        l->go().SetActive(visible);
    }
    if (engine::ui::RectTransform* r = right.Get()) {
        r->anchorMin.x = 1 - bankWidth + shift;
        r->anchorMax.x = 1 + shift;
        r->go().SetActive(visible);
    }
    if (engine::ui::Image* v = veil.Get()) {
        // The veil only deepens once the banks are nearly shut, so the scene stays readable while
        // they move.
        float t = std::clamp((closed_ - 0.6f) / 0.4f, 0.0f, 1.0f);
        v->color.a = veilAlpha * t;
        v->go().SetActive(visible);
        // Closing, it holds every tap until the next scene; parting, it lets them through as soon
        // as it is clear, so the field answers the moment it can be seen.
        v->raycastTarget = !opening_ || t > 0;
    }
}

void CurtainClouds::SlideIn() {
    SlideTo(1, kSlideSeconds, false);
}

void CurtainClouds::SlideOut() {
    // An open curtain asked to open shuts first and parts again: the reveal of a scene that was
    // entered without a close (the first one of the run).
    SlideTo(0, kSlideSeconds, closed_ <= 0);
}

void CurtainClouds::SlideTo(float target, float fallbackSeconds, bool fromClosed) {
    engine::Motions().Kill(gameObject());
    opening_ = target < (fromClosed ? 1 : closed_);
    if (fromClosed) SetClosed(1);
    const float seconds = PlayingClipSeconds(go(), fallbackSeconds);
    engine::Ref<CurtainClouds> self(this);
    engine::Motions()
        .Value(gameObject(), closed_, target, seconds,
               [self](float v) {
                   if (CurtainClouds* c = self.Get()) c->SetClosed(v);
               })
        .SetEase(target > closed_ ? engine::EaseType::OutCubic : engine::EaseType::InOutSine)
        .SetRealTime();
}
