/*
 * Keeps the popup parked at `originPos` and moves it by one routine for both directions. The event
 * and the OK button each set `shown`, switch the backdrop and hand a target to SlideTo, which
 * replaces the slide in progress.
 */
#include "screens/ComingSoonPopup.h"

#include "audio/UISoundManager.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ApplicationEvent.h"

void ComingSoonPopup::Awake() {
    if (auto* rt = go().GetComponent<engine::ui::RectTransform>())
        rt->anchoredPosition = {originPos.x, originPos.y};
    if (engine::GameObject* d = dim.Get()) d->SetActive(false);
    if (engine::ui::Button* b = buttonOK.Get()) b->onClick.AddListener([this] { OnClickOK(); }, this);
}

void ComingSoonPopup::Start() {
    ApplicationEvent::Popup::ShowComingSoon.AddListener([this] { Show(); }, this);
}

void ComingSoonPopup::RemapReferences(engine::RefRemapper& remap) {
    remap(buttonOK);
    remap(dim);
}

void ComingSoonPopup::Show() {
    shown = true;
    if (engine::GameObject* d = dim.Get()) d->SetActive(true);
    SlideTo({0, 0, 0}, true);
}

void ComingSoonPopup::OnClickOK() {
    // A second tap while the popup is already sliding out is ignored, so the slide and its sound
    // don't start again.
    if (!shown) return;
    shown = false;
    if (engine::GameObject* d = dim.Get()) d->SetActive(false);
    SlideTo(originPos, false);
    UISoundManager::Play(&UISoundManager::PlaySFXUIPopupClose);
}

void ComingSoonPopup::SlideTo(engine::Vec3 to, bool in) {
    auto* rt = go().GetComponent<engine::ui::RectTransform>();
    if (!rt) return;
    // Two slides at once would both write the position, so the earlier one has to go first.
    engine::Motions().Kill(gameObject());
    const engine::Vec2 from = rt->anchoredPosition;
    engine::Ref<engine::ui::RectTransform> ref(rt);
    // Real time: it must move whatever the time scale is.
    engine::Motions()
        .Value(gameObject(), 0, 1, kSlideSeconds,
               [ref, from, to](float t) {
                   // Starts from wherever the popup stands: from y 2000 to 0, t = 0.5 gives 1000.
                   // The back easings take t outside 0 to 1, which makes the overshoot.
                   if (engine::ui::RectTransform* r = ref.Get())
                       r->anchoredPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
               })
        .SetEase(in ? engine::EaseType::OutBack : engine::EaseType::InBack)
        .SetRealTime();
}
