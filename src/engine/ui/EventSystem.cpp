/*
 * Turns pointer state into at most one click per press, from a hook in the input phase. Step
 * records at the press which button or tap area took it, keeps the button's held look current
 * while the pointer is down, and repeats the hit test at the release before clicking. The static
 * calls read or clear that record on the current world's instance.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapArea.h"

namespace engine::ui {
namespace {

Button* TopButton(const std::vector<RaycastResult>& hits) {
    return hits.empty() ? nullptr : ButtonOf(hits.front().gameObject);
}

TapArea* AreaAt(Vec2 screen) {
    // No camera lookup for screens without tap areas (menus): there may be no camera at all.
    if (!World::Get().FindObjectOfType<TapArea>()) return nullptr;
    const Camera* cam = Camera::main();
    return cam ? TapArea::FrontmostAt(cam->ScreenToWorldPoint(screen).xy()) : nullptr;
}

}  // namespace

EventSystem::EventSystem(World& world) {
    world.AddPhaseHook(TickPhase::Input, [this] { Step(); });
}

void EventSystem::Install() {
    World::Get().System<EventSystem>();
}

bool EventSystem::IsPointerOverWidget() {
    const EventSystem& s = World::Get().System<EventSystem>();
    return s.pressing_ && s.pressOverWidget_;
}

// pressing_ and pressOverWidget_ stay as they are, so IsPointerOverWidget keeps answering for the
// cancelled press.
void EventSystem::CancelPress() {
    EventSystem& s = World::Get().System<EventSystem>();
    if (Button* b = s.pressedButton_.Get()) b->pressed_ = false;
    s.pressedButton_.Reset();
    s.pressedArea_.Reset();
}

void EventSystem::Step() {
    const Vec2 p = Input::mousePosition();
    // On the release tick pressing_ stays true, so a caller can still ask where the press began.
    if (!Input::GetMouseButton() && !Input::GetMouseButtonUp()) pressing_ = false;

    if (Input::GetMouseButtonDown()) {
        if (Button* old = pressedButton_.Get()) old->pressed_ = false;
        RaycastAll(p, hits_);
        pressing_ = true;
        pressOverWidget_ = !hits_.empty();
        Button* b = TopButton(hits_);
        // A button that is not interactable is not remembered, yet it counts as a hit and so keeps
        // the press from tap areas.
        pressedButton_ = b && b->interactable ? b : nullptr;
        pressedArea_ = pressOverWidget_ ? nullptr : AreaAt(p);
    }

    Button* button = pressedButton_.Get();
    if (Input::GetMouseButton()) {
        if (button) {
            RaycastAll(p, hits_);
            button->pressed_ = TopButton(hits_) == button;
        }
        return;
    }
    if (!Input::GetMouseButtonUp()) return;

    TapArea* area = pressedArea_.Get();
    pressedButton_.Reset();
    pressedArea_.Reset();
    if (button) {
        button->pressed_ = false;
        RaycastAll(p, hits_);
        if (TopButton(hits_) == button) button->Click();
    }
    if (area && area->isActiveAndEnabled() && AreaAt(p) == area) area->go().SendMessage("OnMouseClick");
}

}  // namespace engine::ui
