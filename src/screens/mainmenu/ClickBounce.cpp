/*
 * Bounces the button's scale: Squash() runs a linear 0 to 1 motion over the playing clip's length,
 * and ScaleAt() turns each value into a scale.
 */
#include "screens/mainmenu/ClickBounce.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "widgets/ClipLength.h"

namespace MainMenu {
namespace {
constexpr float kFallbackSeconds = 0.4f;
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// Three straight stretches meet at 0.25 and 0.66. With the default scales, t = 0.125 gives 0.92,
// halfway down to 0.84, and t = 0.83 gives 1.05, halfway back from 1.1.
float ClickBounce::ScaleAt(float t) const {
    if (t <= 0.25f) return Lerp(1, squash, t / 0.25f);
    if (t <= 0.66f) return Lerp(squash, overshoot, (t - 0.25f) / 0.41f);
    if (t < 1) return Lerp(overshoot, 1, (t - 0.66f) / 0.34f);
    return 1;
}

void ClickBounce::Squash() {
    engine::GameObject* self = gameObject();
    // A new squash replaces one still running, so two motions do not fight over the scale.
    engine::Motions().Kill(self);
    const ClickBounce* me = this;
    engine::ObjectRef ref = self->Ref();
    engine::Motions()
        .Value(self, 0, 1, PlayingClipSeconds(*self, kFallbackSeconds),
               [ref, me](float t) {
                   // The motion ends with its owner, so `me` is alive whenever this runs.
                   if (engine::GameObject* o = ref.Get()) {
                       const float s = me->ScaleAt(t);
                       o->localScale = {s, s, 1};
                   }
               })
        .SetEase(engine::EaseType::Linear)
        .SetRealTime();
}

}  // namespace MainMenu
