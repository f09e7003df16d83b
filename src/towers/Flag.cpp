#include "towers/Flag.h"

#include "battle/CameraController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RefRemapper.h"
#include "engine/ui/EventSystem.h"
#include "towers/ActionDescription.h"
#include "towers/AutobotTower.h"

namespace Unit::Tower {
namespace {

using State = CameraController::CAMERA_STATE;

}  // namespace

void Flag::Show() {
    go().SetActive(true);
    CancelInvoke("Hide");
    pressed_ = false;
}

void Flag::Hide() {
    go().SetActive(false);
}

void Flag::PlantAt(engine::Vec3 world) {
    go().SetPosition({world.x, world.y, world.y / 10});
    if (ActionDescription* board = ActionDescription::Instance.Get(); board && board->IsShow()) board->Hide();
    if (engine::Animator* anim = myAnim.Get()) anim->Play("flag_set");
    if (AutobotTower* tower = myTower.Get()) tower->Rally(go().Position());
    Invoke("Hide", kShownSeconds);
}

void Flag::Update() {
    CameraController* camera = CameraController::Instance();
    if (!camera || camera->cameraState != State::TARGET) return;
    if (camera->itemAiming) {
        // A battle item has taken the aim: the rally waits, and the flag goes as it would after a
        // planting.
        pressed_ = false;
        if (go().activeSelf() && !IsInvoking("Hide")) Invoke("Hide", kShownSeconds);
        return;
    }
    // A finger, or the mouse on a desktop (the primary pointer), plants the flag.
    bool began = false, ended = false;
    engine::Vec2 screen{};
    if (engine::Input::touchCount() > 0) {
        const engine::Touch& t = engine::Input::GetTouch(0);
        began = t.phase == engine::TouchPhase::Began;
        ended = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
        screen = t.position;
    } else {
        began = engine::Input::GetMouseButtonDown(0);
        ended = engine::Input::GetMouseButtonUp(0);
        screen = engine::Input::mousePosition();
    }
    // A press on the interface (an item button, the pause button) is not a rally point.
    if (began && !engine::ui::EventSystem::IsPointerOverWidget()) {
        pressed_ = true;
        if (const engine::Camera* cam = engine::Camera::main()) PlantAt(cam->ScreenToWorldPoint(screen));
    }
    if (ended && pressed_) {
        pressed_ = false;
        camera->SetState(State::FREE);
    }
}

void Flag::RemapReferences(engine::RefRemapper& remap) {
    remap(myTower);
    remap(myAnim);
}

}  // namespace Unit::Tower
