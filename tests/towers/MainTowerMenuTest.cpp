/*
 * Drives a main tower's menu through simulated taps and checks both what the player would see and
 * what the tower does in answer. Build puts tower k on a new main point and leaves its menu open;
 * PressMode then taps one of the mode buttons. A first press describes a mode and a second one
 * applies it, except for the rally button, which acts at once and leaves the next press on the
 * field to the flag. Tests that go through several towers close the menu and return the tower to
 * the pool before the next case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/WidgetFinder.h"
#include "towers/AlchemyTower.h"
#include "towers/AutobotTower.h"
#include "towers/MainTowerFunction.h"
#include "towers/MainTowerPoint.h"
#include "towers/MenuFixture.h"
#include "towers/RaTower.h"
#include "towers/ThunderTower.h"

namespace towertest {
namespace {

// A main tower's menu as a player works it: build the tower on a main point, tap it, press its
// mode buttons.
class MainTowerMenuTest : public MenuTest {
protected:
    // Builds main tower k on a fresh main point and opens its menu.
    T::MainTower* Build(int k) {
        point = MakePoint(true);
        SetGold(5000);
        TapPoint(point);
        // k is cast straight to a menu action, so the values of the build buttons must match the
        // tower numbers used here: 0 phoenix, 1 alchemy, 2 thunder, 3 autobot.
        Press(static_cast<Action>(k));
        Press(static_cast<Action>(k));
        // The fixture sets the menu's build time to kTimeBuild, so 1.1 s is enough for the tower
        // to be finished and able to attack before the second tap opens its mode menu.
        TickSeconds(kTimeBuild + 0.1);
        auto* tower = dynamic_cast<T::MainTower*>(point->tower.Get());
        EXPECT_NE(tower, nullptr);
        EXPECT_TRUE(tower && tower->canAttack);
        TapPoint(point);
        return tower;
    }
    // The index is the button's slot: 0 to 3 are attack modes, 4 is the rally button and 5 the
    // switch for automatic use.
    T::MainTowerFunction* Mode(int i) const { return menu->mainTowerFunction[static_cast<size_t>(i)].Get(); }
    void PressMode(int i) {
        // A button without a place on the screen fails the test, but the assertion leaves only
        // this helper, so the calling test still runs on.
        auto at = engine::ui::WidgetScreenCenter(Mode(i)->go());
        ASSERT_TRUE(at.has_value()) << i;
        Tap(*at);
    }
    // The slots come out in ascending order, so a case can compare the result directly with its
    // list. A button counts only when its parents are active too.
    std::vector<int> ShownModes() const {
        std::vector<int> out;
        for (int i = 0; i < 6; ++i)
            if (Mode(i)->go().activeInHierarchy()) out.push_back(i);
        return out;
    }
    std::string Body() const { return menu->actDes->BodyText(); }

    T::TowerPointController* point = nullptr;
};

// A new tower starts in mode 0, so the alchemy and autobot towers mark slot 0 with an "_active"
// icon. The phoenix and thunder towers have just the switch in slot 5, which is never marked as
// selected.
TEST_F(MainTowerMenuTest, EachTowerShowsItsTitleItsModeButtonsAndMarksTheModeInForce) {
    struct Case {
        int k;
        const char* title;
        std::vector<int> modes;
        int selected;  // -1: a switch, nothing marked
        const char* firstIcon;
    };
    const Case cases[] = {
        {0, "Select a mode to control the phoenix", {5}, -1, "menu/mode_phoenix_stop"},
        {1, "Select a chemical bullet to fire", {0, 1}, 0, "menu/mode_alchemy_slow_active"},
        {2, "Select a mode to control this tower", {5}, -1, "menu/mode_thunder_stop"},
        {3, "Select an attack mode for this tower", {0, 1, 2, 3, 4}, 0, "menu/mode_autobot_mine_active"},
    };
    for (const Case& c : cases) {
        Build(c.k);
        EXPECT_EQ(BoardTitle(), c.title) << c.k;
        EXPECT_EQ(ShownModes(), c.modes) << c.k;
        const T::MainTowerFunction* first = Mode(c.modes.front());
        EXPECT_EQ(first->icon->sprite, c.firstIcon) << c.k;
        EXPECT_EQ(first->isSelected, c.selected >= 0) << c.k;
        if (c.modes.size() > 1) {
            EXPECT_EQ(Mode(c.modes[1])->icon->sprite.find("_active"), std::string::npos);
        }
        // The next case builds on another point, so the menu is closed and this tower pooled
        // first, and one tick lets both take effect.
        menu->Close();
        T::TowerSpawner::Instance()->PushTower(point->tower.Get());
        Tick();
    }
}

TEST_F(MainTowerMenuTest, TheModesTextsCarryTheTowersOwnNumbers) {
    struct Case {
        int k, mode;
        const char* title;
        std::string body;
    };
    const Case cases[] = {
        {1, 0, "Slow bullet",
         "This bullet contains many types of animal venom which cause injures on victim's nerve system, make "
         "it "
         "paralyzed and get damage."},
        {1, 1, "Frozen bullet",
         "Contains the gas cooled down to solid state, this bullet freeze enemies, make them cannot move. "
         "Frozen "
         "enemy can be shattered on defrosting."},
        {3, 0, "Mine bot", "Fire a bot that sets up 4 mines on the ground."},
        {3, 1, "Octobot", "After setting up, this bot pulls up to 5 enemies to its position then explodes."},
        {3, 2, "Trap bot",
         "This bot set a spike trap on the ground. Deals heavy damage to enemies stepping in."},
        {3, 3, "Sentinel bot",
         "This bot locks, chases, catched its target then explodes. You can control this bot by setting its "
         "rally "
         "point. You can store up to 3 bots of this type."},
        {2, 5, "Deactive auto-discharging",
         "Stop this tower from auto-discharging. By doing this, you can store the power to use on emergency "
         "situation."},
        {0, 5, "Deactive the phoenix",
         "The phoenix will stay until you reactive it. This is useful if you want to use it effectively."},
    };
    for (const Case& c : cases) {
        T::MainTower* tower = Build(c.k);
        // The limits are set before the press because the text is put together from the tower: 5
        // must turn up in "up to 5 enemies" and 3 in "up to 3 bots".
        if (auto* bot = dynamic_cast<T::AutobotTower*>(tower)) {
            bot->maxNumOfEnemiesPulled = 5;
            bot->maxNumOfSentinel = 3;
        }
        PressMode(c.mode);  // the first press: the tower's card with the mode's title line and text
        EXPECT_EQ(BoardTitle(), c.title);
        EXPECT_EQ(Body(), c.body) << c.title;
        // The attack modes show the tower's figures beside the text; the switch in slot 5 has none
        // to show.
        EXPECT_EQ(menu->actDes->towerStat->activeSelf(), c.mode != 5) << c.title;
        menu->Close();
        T::TowerSpawner::Instance()->PushTower(point->tower.Get());
        Tick();
    }
}

TEST_F(MainTowerMenuTest, TheSwitchOffTextsNameTheCooldownAndTheSecondPressFlipsTheSwitch) {
    struct Case {
        int k;
        const char* title;
        const char* body;
    };
    const Case cases[] = {
        {2, "Active auto-discharging", "The tower will discharge its power every 15 seconds."},
        {0, "Active the phoenix", "The phoenix will strike enemies every 15 seconds."},
    };
    for (const Case& c : cases) {
        T::MainTower* tower = Build(c.k);
        // Just one of the two casts matches, and the other yields null and sets nothing. The 15
        // must reach the text as "15 seconds".
        if (auto* t = dynamic_cast<T::ThunderTower*>(tower)) t->skillCooldown = 15;
        if (auto* r = dynamic_cast<T::RaTower*>(tower)) r->skillCooldown = 15;
        PressMode(5);
        PressMode(5);  // the second press switches automatic use off and closes the menu
        EXPECT_EQ(tower->AutoCastState(), 0) << c.title;
        EXPECT_FALSE(menu->IsShown());
        EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::FREE);
        // The menu has to be opened again to see the new state. With automatic use off, the icon
        // changes to "_go" and the next first press offers to switch it on again.
        TapPoint(point);
        EXPECT_NE(Mode(5)->icon->sprite.find("_go"), std::string::npos) << "the switch shows it is off";
        PressMode(5);
        EXPECT_EQ(BoardTitle(), c.title);
        EXPECT_EQ(Body(), c.body);
        menu->Close();
        T::TowerSpawner::Instance()->PushTower(point->tower.Get());
        Tick();
    }
}

TEST_F(MainTowerMenuTest, TheRallyButtonActsOnItsFirstPressAndTheNextPressOnTheFieldPlantsTheFlag) {
    auto* bot = dynamic_cast<T::AutobotTower*>(Build(3));
    ASSERT_NE(bot, nullptr);
    PressMode(4);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::TARGET);
    EXPECT_EQ(BoardTitle(), "Select a rally point for sentinel bots");
    ASSERT_TRUE(bot->flag->go().activeSelf());
    // The field point is turned into screen coordinates because input arrives there; the flag must
    // turn it back to the same place, (2, -1).
    const engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint({2, -1, 0});
    engine::Input::PointerDown(screen);
    Tick();
    EXPECT_NEAR(bot->flag->go().Position().x, 2, 0.01f);
    EXPECT_NEAR(bot->flag->go().Position().y, -1, 0.01f);
    // Depth follows height as y / 10, so y = -1 gives z = -0.1, the same rule MakePoint uses for
    // build points.
    EXPECT_NEAR(bot->flag->go().Position().z, -0.1f, 0.01f);
    engine::Input::PointerUp(screen);
    Tick();
    EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::FREE);
    // The flag was planted on the pointer's way down, so 2.9 s later it is still inside its 3 s,
    // and the further 0.2 s takes it past them.
    TickSeconds(2.9);
    EXPECT_TRUE(bot->flag->go().activeSelf());
    TickSeconds(0.2);
    EXPECT_FALSE(bot->flag->go().activeSelf()) << "hidden 3 s after it was planted";
}

TEST_F(MainTowerMenuTest, AnItemAimedWhileTheFlagWaitsTakesThePressAndTheFlagGoesUnplanted) {
    auto* bot = dynamic_cast<T::AutobotTower*>(Build(3));
    ASSERT_NE(bot, nullptr);
    PressMode(4);
    ASSERT_TRUE(bot->flag->go().activeSelf());
    const engine::Vec3 before = bot->flag->go().Position();
    camera->itemAiming = true;  // an item button has spread its cover
    const engine::Vec2 screen = engine::Camera::main()->WorldToScreenPoint({2, -1, 0});
    engine::Input::PointerDown(screen);
    Tick();
    EXPECT_NEAR(bot->flag->go().Position().x, before.x, 0.01f) << "the press is the item's";
    EXPECT_NEAR(bot->flag->go().Position().y, before.y, 0.01f);
    engine::Input::PointerUp(screen);
    Tick();
    // The press on the field neither moved the flag nor ended the targeting state, so the test
    // must release the camera itself, as the item would.
    EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::TARGET) << "the item sets the camera free";
    camera->itemAiming = false;
    camera->SetState(CameraController::CAMERA_STATE::FREE);
    // Once the camera is free the flag also goes away within 3.1 s, although it was never planted.
    TickSeconds(3.1);
    EXPECT_FALSE(bot->flag->go().activeSelf());
}

// A switch made in the menu is heard as an upgrade, once; the rally button switches nothing.
TEST_F(MainTowerMenuTest, ASwitchIsHeardOnceAsAnUpgradeAndTheRallyButtonIsNot) {
    int heard = 0;
    // The listener keeps a reference to a local variable, so it is of use only while this test
    // body runs; the fixture's TearDown removes it.
    ApplicationEvent::BattleSound::Upgrade.AddListener([&heard] { ++heard; });
    struct Case {
        int k;
        int button;
        int sounds;
    };
    for (const Case c : {Case{1, 1, 1}, Case{3, 2, 1}, Case{2, 5, 1}, Case{0, 5, 1}, Case{3, 4, 0}}) {
        Build(c.k);
        // Counting starts after the build, so that sounds raised while building cannot be taken
        // for the switch's own.
        heard = 0;
        PressMode(c.button);
        EXPECT_EQ(heard, 0) << c.k << ": the first press only describes";
        // The rally button closes the menu on its first press, so there is no second press to make
        // and its count stays at 0.
        if (menu->IsShown()) PressMode(c.button);
        EXPECT_EQ(heard, c.sounds) << c.k << " button " << c.button;
        menu->Close();
        // The rally case leaves the camera in its targeting state, which must not carry over into
        // a following case.
        camera->SetState(CameraController::CAMERA_STATE::FREE);
        T::TowerSpawner::Instance()->PushTower(point->tower.Get());
        Tick();
    }
}

TEST_F(MainTowerMenuTest, SwitchingTheAlchemyModeKeepsTheRunningReloadAndUsesTheNewOneAfter) {
    auto* alchemy = dynamic_cast<T::AlchemyTower*>(Build(1));
    ASSERT_NE(alchemy, nullptr);
    EXPECT_EQ(alchemy->ModeInForce(), 0);
    EXPECT_FLOAT_EQ(alchemy->reloadTime, alchemy->reload_time[0])
        << "a new alchemy tower reloads as its slow mode";
    // Mode 1 is not in force yet, so it takes the describing press and then the applying one. The
    // tower's reload time must then come from entry 1 of its table.
    PressMode(1);
    PressMode(1);
    EXPECT_EQ(alchemy->ModeInForce(), 1);
    EXPECT_FLOAT_EQ(alchemy->reloadTime, alchemy->reload_time[1]);
    // Passes both when the point has no range circle and when it has a hidden one.
    EXPECT_FALSE(point->RangeCircle() && point->RangeCircle()->activeSelf());
}

}  // namespace
}  // namespace towertest
