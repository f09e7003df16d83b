/*
 * Tracks one press from touch to lift and opens the unit popup once it has stayed still long
 * enough on a finished tower. A new press picks the build point and zeroes the timer; the frames
 * that follow either add to the timer, drop the point when the finger slides, or open the popup.
 * When the press ends, the point is forgotten and the popup closed. A null point_ means this press
 * can no longer open anything.
 */
#include "screens/gameplay/TowerInfoPress.h"

#include "battle/CameraController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/Text.h"
#include "screens/gameplay/UIManager.h"
#include "towers/BaseTower.h"
#include "towers/TowerPointController.h"
#include "towers/UnitInfomationController.h"

namespace Gameplay {
namespace {

using State = CameraController::CAMERA_STATE;

// The build point with a finished tower under a screen point, when the field is free to touch.
Unit::Tower::TowerPointController* TowerPointAt(engine::Vec2 screen) {
    const CameraController* cam = CameraController::Instance();
    const engine::Camera* view = engine::Camera::main();
    // Other camera states, such as aiming an item, use the touch for themselves.
    if (!cam || !view || (cam->cameraState != State::FREE && cam->cameraState != State::MOVE)) return nullptr;
    if (engine::ui::EventSystem::IsPointerOverWidget()) return nullptr;
    engine::ui::TapArea* area = engine::ui::TapArea::FrontmostAt(view->ScreenToWorldPoint(screen).xy());
    auto* point = area ? area->go().GetComponent<Unit::Tower::TowerPointController>() : nullptr;
    if (!point || point->IsBuild()) return nullptr;
    const Unit::Tower::BaseTower* tower = point->tower.Get();
    // A point can hold a tower that is hidden or cannot attack yet; neither counts as finished.
    return tower && tower->go().activeInHierarchy() && tower->canAttack ? point : nullptr;
}

}  // namespace

void TowerInfoPress::Update() {
    const engine::Vec2 p = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        Close();
        point_ = TowerPointAt(p);
        pressedAt_ = p;
        held_ = 0;
        return;
    }
    // A second finger falls through to the reset below, so a pinch ends the peek and cannot start
    // one.
    if (engine::Input::GetMouseButton(0) && engine::Input::touchCount() < 2) {
        Unit::Tower::TowerPointController* point = point_.Get();
        // Once the popup is open, sliding no longer matters; only the end of the press or a second
        // finger closes it.
        if (!point || shown_) return;
        // A slide of 18 pixels both ways is about 25.5 in all, past the 24 allowed. Dropping the
        // point means that sliding back does not resume the hold.
        if ((p - pressedAt_).Length() > kSlopPixels) {
            point_.Reset();
            return;
        }
        held_ += engine::Time::unscaledDeltaTime;
        if (held_ >= kHoldSeconds) Open(*point);
        return;
    }
    point_.Reset();
    Close();
}

void TowerInfoPress::Open(Unit::Tower::TowerPointController& point) {
    Unit::Tower::UnitInfomationController* info = popup.Get();
    const Unit::Tower::BaseTower* tower = point.tower.Get();
    // shown_ stays false here, so Close will not hide a popup this press never opened.
    if (!info || !tower) return;
    info->ShowStats(tower);
    if (engine::ui::Text* t = title.Get()) t->text = tower->myName;
    if (UIManager* ui = UIManager::Existing()) ui->ShowUnitInfoPopup();
    shown_ = true;
    // The release ends the peek: it must not open the tower menu as a tap would.
    engine::ui::EventSystem::CancelPress();
}

void TowerInfoPress::Close() {
    // Update calls this on every idle frame; without the check it would keep hiding the unit popup
    // when something else had opened it.
    if (!shown_) return;
    shown_ = false;
    if (UIManager* ui = UIManager::Existing()) ui->HideUnitInfoPopup();
}

void TowerInfoPress::RemapReferences(engine::RefRemapper& remap) {
    remap(popup);
    remap(title);
    remap(point_);
}

}  // namespace Gameplay
