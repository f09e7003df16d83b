/*
 * Scales the panel and fades an optional backdrop through the motion system. EaseIn and EaseOut
 * each end the panel's running motion before starting their own, then hand the backdrop to
 * FadeDim, which does the same for it. SnapHidden ends both and writes the hidden state directly,
 * so a call may interrupt another one midway.
 */
#include "widgets/PopupTransition.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"
#include "widgets/ClipLength.h"

namespace {
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.2f;
}  // namespace

void PopupTransition::OnEnable() {
    // The animator starts again from its hidden default on every activation; so does the look.
    SnapHidden();
}

void PopupTransition::RemapReferences(engine::RefRemapper& remap) {
    remap(panel);
    remap(dim);
}

engine::GameObject* PopupTransition::Panel() const {
    engine::GameObject* p = panel.Get();
    return p ? p : gameObject();
}

void PopupTransition::EaseIn() {
    engine::GameObject* p = Panel();
    engine::Motions().Kill(p);
    // The pop starts from startScale, not from the size an interrupted motion left: with the
    // default it runs from 0.6 to 1.
    p->localScale = {startScale, startScale, 1};
    engine::Motions()
        .Scale(p, 1.0f, PlayingClipSeconds(go(), kOpenSeconds))
        .SetEase(engine::EaseType::OutBack)
        .SetRealTime();
    FadeDim(dimAlpha, PlayingClipSeconds(go(), kOpenSeconds), false);
}

void PopupTransition::EaseOut() {
    engine::GameObject* p = Panel();
    engine::Motions().Kill(p);
    // No start scale is written here, so a close in the middle of an opening shrinks from the size
    // reached so far.
    engine::Motions()
        .Scale(p, 0.0f, PlayingClipSeconds(go(), kCloseSeconds))
        .SetEase(engine::EaseType::InBack)
        .SetRealTime();
    FadeDim(0, PlayingClipSeconds(go(), kCloseSeconds), true);
}

void PopupTransition::SnapHidden() {
    engine::GameObject* p = Panel();
    engine::Motions().Kill(p);
    p->localScale = {0, 0, 1};
    if (engine::ui::Image* d = dim.Get()) {
        engine::Motions().Kill(d->gameObject());
        // FadeDim starts from the current alpha, so this zero makes the next opening fade in from
        // nothing.
        d->color.a = 0;
        d->go().SetActive(false);
    }
}

void PopupTransition::FadeDim(float to, float seconds, bool thenOff) {
    engine::ui::Image* d = dim.Get();
    if (!d) return;
    engine::GameObject* obj = d->gameObject();
    engine::Motions().Kill(obj);
    obj->SetActive(true);
    // The callbacks look the image up through the Ref on each run, because it may be gone by then.
    engine::Ref<engine::ui::Image> ref(d);
    engine::Motion m = engine::Motions()
                           .Value(obj, d->color.a, to, seconds,
                                  [ref](float a) {
                                      if (engine::ui::Image* img = ref.Get()) img->color.a = a;
                                  })
                           .SetEase(engine::EaseType::Linear)
                           .SetRealTime();
    if (thenOff) {
        m.OnComplete([ref] {
            if (engine::ui::Image* img = ref.Get()) img->go().SetActive(false);
        });
    }
}
