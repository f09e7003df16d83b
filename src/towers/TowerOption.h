#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "foundation/SceneInstance.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}
namespace Unit::Tower {

class BaseTower;
class MainTower;

class ActionDescription;
class MainTowerFunction;
class MainTowerPoint;
class TowerButton;
class TowerPointController;

// The radial menu over a tapped build point: builds on an empty point, upgrades and the sale on
// an occupied one, the four main towers on an empty main point, a main tower's modes on an
// occupied one. Every choice takes two presses on the same button; the first shows on the board
// what it would do (and places a preview tower for a build). One per battle scene.
//
// The menu sits on a screen overlay so its buttons keep a finger's size at any zoom; it stays
// pinned over the world point it opened at.
//
// A main tower's menu: the main point opens the menu at the tower (Init, OpenAt) and then calls
// the tower's ShowOption, which gives each of its mode buttons (`mainTowerFunction[i]`) its
// OriginImage, calls Activate, and marks the mode in force (OriginImage and SetIcon to the active
// image, isSelected). OnSelectOption writes on `actDes` and ends with PlaceDesBoard; OnMakeAction
// ends with the camera FREE, `actDes->Hide()`, `tpc->DeactiveRange()` and Hide().
class TowerOption : public engine::ComponentT<TowerOption> {
public:
    CK_CLASS_NAME(TowerOption);
    // BUILDk builds kind (or main tower) k - 1.
    enum class ButtonAction { BUILD1 = 0, BUILD2, BUILD3, BUILD4, SELL, UPGRADE, UPGRADE_1, UPGRADE_2 };

    static constexpr SceneInstance<TowerOption> instance{};
    engine::Ref<TowerPointController> tpc;  // the build point being served
    engine::Ref<TowerButton> buildTower1, buildTower2, buildTower3, buildTower4;
    engine::Ref<TowerButton> upgrade, upgrade1, upgrade2;
    engine::Ref<TowerButton> sell;
    std::vector<engine::Ref<MainTowerFunction>> mainTowerFunction;   // mode buttons 0 … 5
    std::array<engine::Ref<Unit::Tower::BaseTower>, 4> mainTower{};  // templates (k, 5, 1)
    std::array<engine::Ref<Unit::Tower::BaseTower>, 4> baseTower{};  // templates (k, 0, 0)
    engine::Ref<ActionDescription> actDes;
    bool isMainAction = false;  // the build buttons build main towers

private:
    engine::Ref<TowerButton> currentButton;

public:
    engine::Ref<engine::ui::RectTransform> myRectTransform;  // a press outside it closes the menu
    float timeBuild = 2.5f;                                  // seconds of every build and upgrade
    engine::ObjectRef body;  // what shows and scales: the ring and the buttons

    static constexpr float kOpenSeconds = 0.2f;
    // How far the board stands from the menu, in pixels of a 2048-pixel-wide screen.
    static constexpr float kBoardOffset = 550;
    static constexpr float kScreenMargin = 8;  // reference pixels kept between menu and screen edge

    void Init();
    void CallOptionAtPoint(TowerPointController* point);
    void CallMainTowerOption(MainTowerPoint* point);
    void SelectAction(ButtonAction action);
    void MakeAction(ButtonAction action);
    void SelectMainAction(ButtonAction action);
    void MakeMainAction(ButtonAction action);
    void PlaceDesBoard();
    void OnSelectMainTowerFunction(int id);
    void ChangeMainTowerFunction(int id);
    void ShowNotEnoughGoldNotification();
    void ShowLockNotification();

    // Shows and hides the menu (the build points "activate" it before filling it).
    void Show();
    void Hide();
    bool IsShown() const;
    // The opening animation at a world point: scale from 0 to 1 in real time, then the board
    // beside it.
    void OpenAt(engine::Vec3 worldPosition);
    // A point about to open the menu: the point the menu still shows its choices for (another one
    // whose area lies under the menu) goes back to its resting look, its preview to the pool.
    void LeaveCurrentPoint(const TowerPointController* next);
    // Closes without an action: menu and board hidden, the point reset, the camera free.
    void Close();
    // Menu and board hidden, nothing else (the battle restart resets the points itself).
    void Dismiss();

    // Where the board goes for a menu at `menuScreen` on a screen `screenWidth` pixels wide.
    static engine::Vec2 BoardScreenPosition(engine::Vec2 menuScreen, int screenWidth);

    TowerButton* ButtonFor(ButtonAction action) const;
    TowerButton* CurrentButton() const;
    // The main tower on the point being served, when it is one.
    Unit::Tower::MainTower* ServedMainTower() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void SelectBuild(ButtonAction action, int id, int level, int branch);
    void HideBoard();
    bool FollowAnchor();  // true when the menu moved on the screen
    // Pans the camera (within its limits) until the whole menu and the board are on the screen,
    // for points near an edge; the menu stays at its point and follows it there.
    void BringIntoView();
    // How far the menu and the board reach past the screen's edges, in world units along x and y
    // (zero where they fit).
    engine::Vec2 Overflow(const engine::Camera& cam) const;

    engine::Vec3 anchor_{};
    engine::Vec2 shownAt_{-1, -1};  // the menu's last screen point
};

}  // namespace Unit::Tower
