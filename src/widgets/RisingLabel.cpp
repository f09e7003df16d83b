/*
 * Moves a label up and fades it with one motion that runs t from 0 to 1. Awake records the resting
 * position and Place offsets from it, so repeated runs do not drift. OnEnable and Rise both end
 * the running motion and go back to t = 0, the first leaving the label invisible, the second
 * opaque.
 */
#include "widgets/RisingLabel.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "widgets/ClipLength.h"

void RisingLabel::Awake() {
    if (auto* rt = go().GetComponent<engine::ui::RectTransform>()) origin_ = rt->anchoredPosition;
}

void RisingLabel::OnEnable() {
    engine::Motions().Kill(gameObject());
    Place(0);
    SetAlpha(0);
}

void RisingLabel::RemapReferences(engine::RefRemapper& remap) {
    remap(faded);
}

void RisingLabel::SetAlpha(float a) {
    for (const engine::Ref<engine::ui::Graphic>& g : faded) {
        if (engine::ui::Graphic* graphic = g.Get()) graphic->color.a = a;
    }
}

void RisingLabel::Place(float t) {
    if (auto* rt = go().GetComponent<engine::ui::RectTransform>())
        rt->anchoredPosition = {origin_.x, origin_.y + rise * t};
}

void RisingLabel::Rise() {
    engine::Motions().Kill(gameObject());
    Place(0);
    SetAlpha(1);
    engine::Ref<RisingLabel> self(this);
    // Up quickly, then hang and fade during the last part.
    engine::Motions()
        .Value(gameObject(), 0, 1, PlayingClipSeconds(go(), 1.0f),
               [self](float t) {
                   if (RisingLabel* l = self.Get()) {
                       l->Place(t);
                       // Opaque below 0.6, then linear in t: at t = 0.8 the alpha is 0.2 / 0.4 =
                       // 0.5.
                       l->SetAlpha(t < 0.6f ? 1 : (1 - t) / 0.4f);
                   }
               })
        .SetEase(engine::EaseType::OutCubic);
}
