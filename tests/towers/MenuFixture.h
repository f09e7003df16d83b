/*
 * Sets up a small battle scene for tests that play through the tower menu, with helpers that act
 * as the player's finger. SetUp clears the shared game data, listeners and input, then creates the
 * camera, the object with the shared battle parts and the menu. A test makes a build point, taps
 * it to open the menu and presses buttons, each of which is found on the screen and tapped there.
 * Every tap advances the game, so its effects can be checked as soon as the helper returns.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "battle/CameraController.h"
#include "battle/PrepareObject.h"
#include "content/BuildPointBuilder.h"
#include "content/TowerMenuBuilder.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetFinder.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"
#include "towers/ActionDescription.h"
#include "towers/BaseTower.h"
#include "towers/TowerButton.h"
#include "towers/TowerOption.h"
#include "towers/TowerPointController.h"
#include "towers/TowerSpawner.h"

namespace towertest {

namespace T = Unit::Tower;
using Action = T::TowerOption::ButtonAction;

// A battle field small enough for one test: the camera, the shared range circle, the tower pool,
// the menu with its board, and build points made the way the maps make them.
class MenuTest : public testing_support::EngineTest {
protected:
    // Replaces the menu's own build time, so tests can wait for a finished tower by this constant.
    static constexpr float kTimeBuild = 1.0f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        // The screen size is fixed because taps are worked out in screen coordinates from it and
        // the camera.
        engine::Screen::width = 2048;
        engine::Screen::height = 1152;
        // The templates must be registered before anything that builds units from them is used.
        content::RegisterUnitTemplates();
        Data::GameData::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        engine::GameObject* cam = world().CreateObject("Main Camera");
        cam->localPosition = {0, 0, CameraController::kCameraZ};
        cam->AddComponent<engine::Camera>()->orthographicSize = CameraController::kMaxSize;
        camera = cam->AddComponent<CameraController>();
        world().CreateObject("PrepareObject")->AddComponent<Gameplay::PrepareObject>();
        menu = content::BuildTowerMenu();
        menu->timeBuild = kTimeBuild;
        Tick();
    }
    void TearDown() override {
        // Listeners added by a test may refer to its local variables, which are gone by now, so
        // they are dropped before the world is taken down.
        ApplicationEvent::ClearAllListeners();
        engine::Input::Reset();
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }

    // A build point as a map template makes it, copied into the scene at `at`.
    T::TowerPointController* MakePoint(bool main = false, engine::Vec2 at = {-3, 1}, int index = 0) {
        const std::string name = (main ? "MainTowerPoint" : "TowerPoint") + std::to_string(index);
        engine::GameObject* templ = world().CreateTemplateObject(name);
        // Depth is a tenth of the height, so the default place (-3, 1) gets z = 0.1. The index
        // only tells the points' names apart.
        templ->localPosition = {at.x, at.y, at.y / 10};
        content::AttachBuildPoint(templ, main);
        engine::GameObject* point = engine::Instantiate(templ);
        point->name = templ->name;
        return point->GetComponent<T::TowerPointController>();
    }

    static T::BaseTower* Template(int id, int level, int branch) {
        return engine::Templates::Get(Constant::PrefabPath::Tower(id, level, branch))
            ->GetComponent<T::BaseTower>();
    }
    static void SetGold(int gold) { Data::GameData::Instance().SetGold(gold); }
    static int Gold() { return Data::GameData::Instance().Gold(); }

    // The tick between down and up gives the game a frame in which the press is held; without it
    // both would fall into the same frame.
    void Tap(engine::Vec2 screen) {
        engine::Input::PointerDown(screen);
        Tick();
        engine::Input::PointerUp(screen);
        Tick();
    }
    // Taps the point where the player sees it, and lets the menu finish opening.
    void TapPoint(const T::TowerPointController* point) {
        Tap(engine::Camera::main()->WorldToScreenPoint(point->go().Position()));
        // The small margin takes the wait past the opening animation, so buttons are pressed at
        // their final places.
        TickSeconds(T::TowerOption::kOpenSeconds + 0.05);
    }
    void Press(const T::TowerButton* button) {
        // A missing button or one without a screen position fails the test here, but only this
        // helper returns early.
        ASSERT_NE(button, nullptr);
        auto at = engine::ui::WidgetScreenCenter(button->go());
        ASSERT_TRUE(at.has_value()) << button->go().name;
        Tap(*at);
    }
    void Press(Action action) { Press(menu->ButtonFor(action)); }

    static std::string IconOf(const T::TowerButton* b) { return b->icon->sprite; }
    // A null button counts as not shown, so tests can ask without checking first.
    bool Shown(const T::TowerButton* b) const { return b && b->go().activeInHierarchy(); }
    std::string BoardTitle() const { return menu->actDes->TitleText(); }
    bool BoardShown() const { return menu->actDes->IsShow(); }

    // Both are set by SetUp and point at objects living in the world, so they must not be used
    // after TearDown.
    CameraController* camera = nullptr;
    T::TowerOption* menu = nullptr;
};

}  // namespace towertest
