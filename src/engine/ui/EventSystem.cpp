#include "engine/ui/EventSystem.h"

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/TapArea.h"

namespace engine::ui {

struct EventSystem::State {
    Ref<Button> pressedButton;
    Ref<TapArea> pressedArea;
    bool pressOverWidget = false;
    bool pressing = false;  // a press is down, or was released this tick
    std::vector<RaycastResult> hits;
};

namespace {

// The state lives in the hook the world holds, so it goes with the world (World::Reset) and no
// handle outlives the objects it names.
std::weak_ptr<EventSystem::State>& Current() {
    static std::weak_ptr<EventSystem::State> state;
    return state;
}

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

void EventSystem::Install() {
    if (Installed()) return;
    auto state = std::make_shared<State>();
    Current() = state;
    World::Get().AddPhaseHook(TickPhase::Input, [state] { Step(*state); });
}

bool EventSystem::Installed() {
    return !Current().expired();
}

bool EventSystem::IsPointerOverWidget() {
    auto s = Current().lock();
    return s && s->pressing && s->pressOverWidget;
}

void EventSystem::Step(State& s) {
    const Vec2 p = Input::mousePosition();
    if (!Input::GetMouseButton() && !Input::GetMouseButtonUp()) s.pressing = false;

    if (Input::GetMouseButtonDown()) {
        if (Button* old = s.pressedButton.Get()) old->pressed_ = false;
        RaycastAll(p, s.hits);
        s.pressing = true;
        s.pressOverWidget = !s.hits.empty();
        Button* b = TopButton(s.hits);
        s.pressedButton = b && b->interactable ? b : nullptr;
        s.pressedArea = s.pressOverWidget ? nullptr : AreaAt(p);
    }

    Button* button = s.pressedButton.Get();
    if (Input::GetMouseButton()) {
        if (button) {
            RaycastAll(p, s.hits);
            button->pressed_ = TopButton(s.hits) == button;
        }
        return;
    }
    if (!Input::GetMouseButtonUp()) return;

    TapArea* area = s.pressedArea.Get();
    s.pressedButton.Reset();
    s.pressedArea.Reset();
    if (button) {
        button->pressed_ = false;
        RaycastAll(p, s.hits);
        if (TopButton(s.hits) == button) button->Click();
    }
    if (area && area->isActiveAndEnabled() && AreaAt(p) == area) area->go().SendMessage("OnMouseClick");
}

}  // namespace engine::ui
