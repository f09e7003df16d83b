/*
 * Serves one build point at a time, from opening the menu to carrying out a choice. Opening
 * remembers the point in tpc, switches every button off, pins the menu over the point and enables
 * the buttons that apply. A first press describes the choice on the board and, for a build, puts a
 * pooled preview tower in the point's tower slot; a second press returns that preview and starts
 * the work. Because a preview shares the slot with a finished tower, giving up a choice has to go
 * through the point's Reset. Each frame the menu is pinned again to its world point and checked
 * for presses that close it.
 */
#include "towers/TowerOption.h"

#include <algorithm>

#include "battle/CameraController.h"
#include "data/GameData.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Balance.h"
#include "towers/ActionDescription.h"
#include "towers/BaseTower.h"
#include "towers/MainTower.h"
#include "towers/MainTowerFunction.h"
#include "towers/MainTowerPoint.h"
#include "towers/TowerButton.h"
#include "towers/TowerPointController.h"
#include "towers/TowerSpawner.h"

namespace Unit::Tower {
namespace {

using State = CameraController::CAMERA_STATE;

void SetCameraState(State s) {
    if (CameraController* cam = CameraController::Instance()) cam->SetState(s);
}

bool CameraIs(State s) {
    const CameraController* cam = CameraController::Instance();
    return cam && cam->cameraState == s;
}

int KindOf(TowerOption::ButtonAction a) {
    return static_cast<int>(a);
}

// Relies on the four build values coming first in the enum. Their numbers 0 to 3 also serve as
// tower kinds, so BUILD3 asks for kind 2, while SELL is 4 and fails the test.
bool IsBuild(TowerOption::ButtonAction a) {
    return KindOf(a) <= KindOf(TowerOption::ButtonAction::BUILD4);
}

// The upgrade target a button stands for: UPGRADE and UPGRADE_1 the first link, UPGRADE_2 the second.
const BaseTower* UpgradeTarget(const BaseTower* from, TowerOption::ButtonAction a) {
    if (!from) return nullptr;
    const size_t index = a == TowerOption::ButtonAction::UPGRADE_2 ? 1 : 0;
    // A missing link gives null: with a single next tower, UPGRADE_2 asks for index 1 of a list of
    // size 1 and gets nothing.
    return index < from->nextLevelTower.size() ? from->nextLevelTower[index].Get() : nullptr;
}

}  // namespace

void TowerOption::Awake() {
    instance.Set(this);
    if (engine::GameObject* b = body.Get()) b->SetActive(false);  // hidden until a point opens it
}

void TowerOption::OnDestroy() {
    instance.ResetIf(this);
}

void TowerOption::Show() {
    if (engine::GameObject* b = body.Get()) b->SetActive(true);
}

void TowerOption::Hide() {
    if (engine::GameObject* b = body.Get()) b->SetActive(false);
}

bool TowerOption::IsShown() const {
    const engine::GameObject* b = body.Get();
    return b && b->activeInHierarchy();
}

void TowerOption::HideBoard() {
    if (ActionDescription* board = actDes.Get(); board && board->IsShow()) board->Hide();
}

void TowerOption::Dismiss() {
    Hide();
    HideBoard();
}

void TowerOption::LeaveCurrentPoint(const TowerPointController* next) {
    TowerPointController* current = tpc.Get();
    // tpc keeps its value after the menu hides, so the shown test matters: without it, a point
    // whose build has already been started from the menu would be reset as well. Passing null
    // resets whichever point is being served.
    if (IsShown() && current && current != next) current->Reset();
}

void TowerOption::Close() {
    Hide();
    SetCameraState(State::FREE);
    if (TowerPointController* point = tpc.Get()) point->Reset();
    HideBoard();
}

// Clears the previous point's choices. Switching every button off also means that enabling one
// later runs its OnEnable, which drops an old selection and picks the right look.
void TowerOption::Init() {
    for (auto a :
         {ButtonAction::BUILD1, ButtonAction::BUILD2, ButtonAction::BUILD3, ButtonAction::BUILD4,
          ButtonAction::SELL, ButtonAction::UPGRADE, ButtonAction::UPGRADE_1, ButtonAction::UPGRADE_2}) {
        if (TowerButton* b = ButtonFor(a)) b->go().SetActive(false);
    }
    for (const engine::Ref<MainTowerFunction>& f : mainTowerFunction) {
        if (MainTowerFunction* m = f.Get()) {
            m->go().SetActive(false);
            m->isSelected = false;
        }
    }
    currentButton.Reset();
}

bool TowerOption::FollowAnchor() {
    const engine::Camera* cam = engine::Camera::main();
    engine::ui::RectTransform* rect = myRectTransform.Get();
    if (!cam || !rect) return false;
    const engine::Vec2 screen = cam->WorldToScreenPoint(anchor_);
    // An unchanged screen point returns false, so Update moves the board only when the menu itself
    // has moved.
    if (screen.x == shownAt_.x && screen.y == shownAt_.y) return false;
    rect->SetScreenPosition(screen);
    shownAt_ = screen;
    return true;
}

void TowerOption::OpenAt(engine::Vec3 worldPosition) {
    anchor_ = worldPosition;
    // A position no real screen point will equal, so FollowAnchor places the menu even when it
    // reopens exactly where it last stood.
    shownAt_ = {-1e9f, -1e9f};
    FollowAnchor();
    if (engine::GameObject* b = body.Get()) {
        // A scale motion left from an earlier opening would fight the new one, so it is stopped
        // before the scale goes back to zero.
        engine::Motions().Kill(b);
        b->localScale = {0, 0, 0};
        // Real time: the menu opens while the game is paused too.
        engine::Motions().Scale(b, 1.0f, kOpenSeconds).SetRealTime().SetEase(engine::EaseType::OutBack);
    }
    // The board is placed first because the overflow is measured over menu and board together.
    PlaceDesBoard();
    BringIntoView();
}

// Returns the camera move that would bring everything in. Take a screen 1000 pixels wide and high,
// a margin of 8 and an orthographic size of 5: a right edge at 1050 is 58 pixels past 992, and at
// 0.01 units a pixel the camera moves 0.58 to the right. A left edge at -20 gives -28 pixels, so
// 0.28 to the left.
engine::Vec2 TowerOption::Overflow(const engine::Camera& cam) const {
    const engine::ui::RectTransform* menuRect = myRectTransform.Get();
    if (!menuRect) return {};
    engine::Rect r = menuRect->GetScreenRect();
    const ActionDescription* board = actDes.Get();
    if (const engine::ui::RectTransform* b = board ? board->myRectTransform.Get() : nullptr;
        b && board->go().activeInHierarchy()) {
        const engine::Rect br = b->GetScreenRect();
        const float x0 = std::min(r.x, br.x), y0 = std::min(r.y, br.y);
        // The smallest rectangle around both, so one shift serves menu and board.
        r = {x0, y0, std::max(r.x + r.w, br.x + br.w) - x0, std::max(r.y + r.h, br.y + br.h) - y0};
    }
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const float margin = kScreenMargin * engine::ui::Canvas::ScaleFactor();
    auto past = [margin](float lo, float hi, float size) {
        if (hi - lo > size - 2 * margin) return 0.0f;  // wider than the screen: nothing to gain
        if (lo < margin) return lo - margin;
        if (hi > size - margin) return hi - (size - margin);
        return 0.0f;
    };
    // The orthographic size is half the view's height, so twice that spans the screen's pixel
    // height. A zero height gives no shift instead of a division by zero.
    const float unitsPerPixel = h > 0 ? 2 * cam.orthographicSize / h : 0;
    // Screen y grows downwards, world y upwards.
    return {past(r.x, r.x + r.w, w) * unitsPerPixel, -past(r.y, r.y + r.h, h) * unitsPerPixel};
}

void TowerOption::BringIntoView() {
    CameraController* camera = CameraController::Instance();
    const engine::Camera* cam = engine::Camera::main();
    // The overflow is measured through the main camera, so moving the controller's object helps
    // only if the two are the same object.
    if (!camera || !cam || &cam->go() != &camera->go()) return;
    const engine::Vec3 from = camera->go().Position();
    // The board changes side with the menu's half of the screen, so look again after a move.
    for (int pass = 0; pass < 3; ++pass) {
        const engine::Vec2 shift = Overflow(*cam);
        if (shift.x == 0 && shift.y == 0) break;
        camera->MoveTo(camera->go().Position() + engine::Vec3{shift.x, shift.y, 0});
        FollowAnchor();
        PlaceDesBoard();
    }
    const engine::Vec3 to = camera->go().Position();
    // Moves that cancel out or are not carried out leave nothing to glide over.
    if (to == from) return;
    // Shown where it ends, but reached by a short glide the menu follows.
    camera->GlideTo(from, to, kOpenSeconds);
    // Pins menu and board to wherever the camera stands once the glide has been started; from then
    // on Update does this each frame.
    FollowAnchor();
    PlaceDesBoard();
}

// Fills the menu for an ordinary point. An empty slot offers the four base towers; an occupied one
// offers the sale and whatever upgrades the standing tower links to.
void TowerOption::CallOptionAtPoint(TowerPointController* point) {
    if (!point) return;
    SetCameraState(State::SELECT);
    isMainAction = false;
    Init();
    if (ActionDescription* board = actDes.Get()) board->ShowTitle("Select a tower to build");
    OpenAt(point->go().Position());
    tpc = point;
    const Data::GameData& g = Data::GameData::Instance();
    const BaseTower* standing = point->tower.Get();
    if (!standing) {
        for (int k = 0; k < 4; ++k) {
            TowerButton* b = ButtonFor(static_cast<ButtonAction>(k));
            const BaseTower* kind = baseTower[static_cast<size_t>(k)].Get();
            if (!b || !kind) continue;
            // The order matters: the lock and pictures come before SetActive, because OnEnable
            // reads them, and the price comes after, because OnEnable clears the not-enough state
            // and SetCost checks the gold only on an active button. With the price set first, a
            // tower costing 120 at 100 gold would look affordable until the next Update.
            b->isLock = g.CheckTowerLock(k, 0, 0);
            b->OriginImage = kind->icon[0];
            b->notEnoughImage = kind->icon[1];
            b->go().SetActive(true);
            b->SetCost(kind->cost);
        }
        return;
    }
    if (ActionDescription* board = actDes.Get()) board->ShowTower(standing);
    if (TowerButton* s = sell.Get()) {
        s->isLock = false;
        s->go().SetActive(true);
        s->SetCost(standing->sellCost);
    }
    const auto& next = standing->nextLevelTower;
    // Follows the same order as the build buttons. The lock is looked up for the tower being
    // upgraded to, not for the one standing, and a null target leaves the button hidden.
    auto offer = [&g](TowerButton* b, const BaseTower* target, bool ownImages) {
        if (!b || !target) return;
        b->isLock = g.CheckTowerLock(target->id, target->level, target->branch);
        if (ownImages) {
            b->OriginImage = target->icon[0];
            b->notEnoughImage = target->icon[1];
        }
        b->go().SetActive(true);
        b->SetCost(target->cost);
    };
    // Two or more links use the pair of branch buttons, and only the first two are offered. One
    // link uses the single upgrade button, and with none only the sale remains.
    if (next.size() >= 2) {
        offer(upgrade1.Get(), next[0].Get(), true);
        offer(upgrade2.Get(), next[1].Get(), true);
    } else if (next.size() == 1) {
        offer(upgrade.Get(), next[0].Get(), false);  // the plain upgrade keeps its own picture
    }
}

// Offers builds only and does not look at the point's slot. A main tower already standing has its
// mode buttons filled by its own ShowOption instead.
void TowerOption::CallMainTowerOption(MainTowerPoint* point) {
    if (!point) return;
    SetCameraState(State::SELECT);
    isMainAction = true;
    tpc = point;
    Init();
    if (ActionDescription* board = actDes.Get()) board->ShowTitle("Select a tower to build");
    OpenAt(point->go().Position());
    for (int k = 0; k < 4; ++k) {
        TowerButton* b = ButtonFor(static_cast<ButtonAction>(k));
        const BaseTower* main = mainTower[static_cast<size_t>(k)].Get();
        if (!b || !main) continue;
        b->isLock = false;  // every main tower can always be built
        b->OriginImage = main->icon[0];
        b->notEnoughImage = main->icon[1];
        b->go().SetActive(true);
        b->SetCost(main->cost);
    }
}

void TowerOption::SelectBuild(ButtonAction action, int id, int level, int branch) {
    TowerPointController* point = tpc.Get();
    if (!point) return;
    currentButton = ButtonFor(action);
    TowerSpawner* pool = TowerSpawner::Instance();
    // The build buttons belong to an empty point, so a tower in the slot here is the preview of an
    // earlier choice. It goes back to the pool before the next one takes its place; otherwise each
    // change of mind would leave a tower behind.
    if (BaseTower* old = point->tower.Get()) pool->PushTower(old);
    BaseTower* preview = pool->GetTower(id, level, branch);
    point->tower = preview;
    // When the pool has no such tower the slot is left empty, and neither the range nor the board
    // is updated.
    if (!preview) return;
    preview->go().SetPosition(point->go().Position());
    point->ShowRange();
    if (ActionDescription* board = actDes.Get()) {
        board->ShowTower(preview);
        board->ChangeTitle("Build <color=green><b>" + preview->myName + "</b></color>");
    }
}

void TowerOption::SelectAction(ButtonAction action) {
    TowerPointController* point = tpc.Get();
    if (!point) return;
    if (engine::Animator* a = point->myAnim.Get()) a->Play("build");
    // Only a different button is put back, and its next press counts as a first press again. The
    // pressed button has already set its own isConfirm and must keep it.
    if (TowerButton* previous = currentButton.Get(); previous && previous->myAction != action) {
        previous->isConfirm = false;
        previous->SetIcon(previous->OriginImage);
    }
    ActionDescription* board = actDes.Get();
    const BaseTower* standing = point->tower.Get();
    if (IsBuild(action)) {
        // The action's number is the kind, at level 0 and branch 0, so BUILD2 previews (1, 0, 0).
        // MakeAction has to build the same key or the player gets something other than the
        // preview.
        SelectBuild(action, KindOf(action), 0, 0);
    } else if (action == ButtonAction::SELL) {
        currentButton = sell;
        if (board && standing)
            board->ShowTitle("Sell <color=green><b>" + standing->myName +
                             "</b></color> for <color=yellow><b>" + std::to_string(standing->sellCost) +
                             "</b></color> gold");
    } else {
        currentButton = ButtonFor(action);
        const BaseTower* target = UpgradeTarget(standing, action);
        if (board && target) {
            board->ShowTower(target);
            board->ShowCurrent(standing);
            board->ChangeTitle("Upgrade to <color=green><b>" + target->myName + "</b></color>");
        }
    }
}

void TowerOption::MakeAction(ButtonAction action) {
    SetCameraState(State::FREE);
    TowerPointController* point = tpc.Get();
    if (point && IsBuild(action)) {
        // The preview was only on show. It returns to the pool and the slot is emptied before the
        // point starts its timed build.
        if (BaseTower* preview = point->tower.Get()) TowerSpawner::Instance()->PushTower(preview);
        point->tower.Reset();
        point->StartBuild(timeBuild, KindOf(action), 0, 0);
    } else if (point && action == ButtonAction::SELL) {
        if (BaseTower* standing = point->tower.Get()) {
            Data::GameData& g = Data::GameData::Instance();
            // The refund is read while the tower still stands on the point, before it is handed to
            // the pool, and is added with 0 and kMaxGold as the bounds.
            g.SetGold(Balance::AddWithin(g.Gold(), standing->sellCost, 0, Balance::kMaxGold));
            TowerSpawner::Instance()->PushTower(standing);
            point->tower.Reset();
            if (engine::Animator* a = point->myAnim.Get()) a->Play("idle");
            point->AfterSell();
            ApplicationEvent::BattleSound::Sell.Invoke();
        }
    } else if (point) {
        // Without a target nothing is started, but the menu and board still close below.
        if (const BaseTower* target = UpgradeTarget(point->tower.Get(), action)) {
            point->StartUpgrade(timeBuild, target->id, target->level, target->branch);
        }
    }
    HideBoard();
    Hide();
}

void TowerOption::SelectMainAction(ButtonAction action) {
    TowerPointController* point = tpc.Get();
    if (!point || !IsBuild(action)) return;
    if (engine::Animator* a = point->myAnim.Get()) a->Play("build");
    if (TowerButton* previous = currentButton.Get(); previous && previous->myAction != action) {
        previous->isConfirm = false;
        previous->SetIcon(previous->OriginImage);
    }
    // Main towers live at level 5, branch 1, so BUILD1 previews (0, 5, 1). The rest of the preview
    // handling is shared with ordinary builds.
    SelectBuild(action, KindOf(action), 5, 1);
}

void TowerOption::MakeMainAction(ButtonAction action) {
    SetCameraState(State::FREE);
    TowerPointController* point = tpc.Get();
    if (point && IsBuild(action)) {
        if (BaseTower* preview = point->tower.Get()) TowerSpawner::Instance()->PushTower(preview);
        point->tower.Reset();
        // Uses the same level and branch as the preview chosen in SelectMainAction; change the two
        // together.
        point->StartBuild(timeBuild, KindOf(action), 5, 1);
    }
    HideBoard();
    Hide();
}

// Puts the board on the side with more room. On a screen 1024 wide the offset is 550 * 1024 / 2048
// = 275: a menu at x 300 gets its board at 575, while one at exactly 512 counts as the right half
// and gets it at 237.
engine::Vec2 TowerOption::BoardScreenPosition(engine::Vec2 menuScreen, int screenWidth) {
    const float offset = kBoardOffset * static_cast<float>(screenWidth) / 2048.0f;
    const bool leftHalf = menuScreen.x < static_cast<float>(screenWidth) / 2.0f;
    return {leftHalf ? menuScreen.x + offset : menuScreen.x - offset, menuScreen.y};
}

void TowerOption::PlaceDesBoard() {
    ActionDescription* board = actDes.Get();
    const engine::ui::RectTransform* menuRect = myRectTransform.Get();
    engine::ui::RectTransform* boardRect = board ? board->myRectTransform.Get() : nullptr;
    if (!menuRect || !boardRect) return;
    engine::Vec2 at = BoardScreenPosition(menuRect->GetScreenPosition(), engine::Screen::width);
    // Kept whole on the screen when the menu sits near its top or bottom edge, at the height of
    // the full card, which may follow a title.
    const float half =
        std::max(boardRect->GetScreenRect().h, board->cardHeight * engine::ui::Canvas::ScaleFactor()) / 2;
    const float screenH = static_cast<float>(engine::Screen::height);
    // With a card 600 high on a screen of 1000, the centre stays between 300 and 700, so a menu at
    // y 100 gets its board at 300. The test also keeps the clamp's lower bound below its upper
    // one, which std::clamp needs; a card taller than the screen stays level with the menu.
    if (half * 2 < screenH) at.y = std::clamp(at.y, half, screenH - half);
    boardRect->SetScreenPosition(at);
}

void TowerOption::ShowNotEnoughGoldNotification() {
    PlaceDesBoard();
    if (ActionDescription* board = actDes.Get()) board->ShowTitle("Not enough gold!");
}

void TowerOption::ShowLockNotification() {
    PlaceDesBoard();
    if (ActionDescription* board = actDes.Get()) board->ShowTitle("This tower is being locked.");
}

MainTower* TowerOption::ServedMainTower() const {
    const TowerPointController* point = tpc.Get();
    // Null when no point is served, when its slot is empty, or when the tower there is not a main
    // tower.
    return point ? dynamic_cast<MainTower*>(point->tower.Get()) : nullptr;
}

void TowerOption::OnSelectMainTowerFunction(int id) {
    if (MainTower* main = ServedMainTower()) main->OnSelectOption(id);
    // Only one mode can await its second press. The others return to OriginImage, which for the
    // mode in force is already its active picture, so that mark survives.
    for (const engine::Ref<MainTowerFunction>& f : mainTowerFunction) {
        MainTowerFunction* other = f.Get();
        if (!other || other->id == id) continue;
        other->isConfirm = false;
        other->SetIcon(other->OriginImage);
    }
}

void TowerOption::ChangeMainTowerFunction(int id) {
    MainTower* main = ServedMainTower();
    if (!main) return;
    // Both states are read before the tower acts, since OnMakeAction may change them. Auto-cast
    // going from 0 to 1 is heard; picking the mode already in force is silent.
    const int mode = main->ModeInForce();
    const int autoCast = main->AutoCastState();
    main->OnMakeAction(id);
    // Heard as an upgrade when the tower switched; the rally button switches nothing.
    if (main->ModeInForce() != mode || main->AutoCastState() != autoCast)
        ApplicationEvent::BattleSound::Upgrade.Invoke();
}

TowerButton* TowerOption::ButtonFor(ButtonAction action) const {
    switch (action) {
        case ButtonAction::BUILD1:
            return buildTower1.Get();
        case ButtonAction::BUILD2:
            return buildTower2.Get();
        case ButtonAction::BUILD3:
            return buildTower3.Get();
        case ButtonAction::BUILD4:
            return buildTower4.Get();
        case ButtonAction::SELL:
            return sell.Get();
        case ButtonAction::UPGRADE:
            return upgrade.Get();
        case ButtonAction::UPGRADE_1:
            return upgrade1.Get();
        case ButtonAction::UPGRADE_2:
            return upgrade2.Get();
    }
    // Reached only by a value outside the enumerators. A button that is not set also comes back as
    // null, so callers must check the result.
    return nullptr;
}

TowerButton* TowerOption::CurrentButton() const {
    return currentButton.Get();
}

void TowerOption::Update() {
    if (!IsShown()) return;
    // Runs before the press test below, so that the test uses the menu's present place on the
    // screen.
    if (FollowAnchor()) PlaceDesBoard();
    if (engine::Input::touchCount() == 2) {
        // A pinch: the player has turned to the map. The whole menu goes with the choice, so no
        // confirmation is left standing without its preview; the camera zooms by itself.
        if (TowerPointController* point = tpc.Get()) point->Reset();
        HideBoard();
        Hide();
        return;
    }
    if (!engine::Input::GetMouseButtonDown() || CameraIs(State::UI)) return;
    const engine::ui::RectTransform* rect = myRectTransform.Get();
    // A press inside belongs to the buttons. Only the menu's own rectangle is tested, so the board
    // gives no protection from closing, and without a rectangle any press closes the menu.
    if (rect && engine::ui::RectangleContainsScreenPoint(*rect, engine::Input::mousePosition())) return;
    Close();
}

void TowerOption::RemapReferences(engine::RefRemapper& remap) {
    remap(tpc);
    remap(buildTower1);
    remap(buildTower2);
    remap(buildTower3);
    remap(buildTower4);
    remap(upgrade);
    remap(upgrade1);
    remap(upgrade2);
    remap(sell);
    remap(mainTowerFunction);
    remap(actDes);
    remap(currentButton);
    remap(myRectTransform);
    remap(body);
}

}  // namespace Unit::Tower
