/*
 * Plays a scripted game in which one tower is built and then pressed with three different holds,
 * checking in the state dump when the "UnitInfomation" popup is listed. PressAt turns a build
 * point's world position into a press command, Do runs the command, and Open searches the dump
 * that follows. The rounds share one game, so each has to end with the finger lifted and the menu
 * dealt with before the next press.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "screens/gameplay/UIManager.h"
#include "support/ScriptedGame.h"
#include "towers/UnitInfomationController.h"

namespace {

bool Open(const nlohmann::json& dump, const char* popup) {
    const auto& p = dump["popups"];
    return std::find(p.begin(), p.end(), popup) != p.end();
}

// The press at the screen point of a build point, as the automation's press command takes it.
std::string PressAt(const char* point) {
    const engine::GameObject* o = engine::World::Get().FindByName(point);
    // An unknown name still gives a well-formed command, so a missing point shows up in the test's
    // later checks instead of as a null dereference here.
    if (!o) return "press 0 0\n";
    const engine::Vec2 s = engine::Camera::main()->WorldToScreenPoint(o->Position());
    return "press " + std::to_string(static_cast<int>(s.x)) + " " + std::to_string(static_cast<int>(s.y)) +
           "\n";
}

TEST(TowerInfoScriptTest, HoldingABuiltTowerShowsItsStatsUntilTheFingerLiftsAndOpensNoMenu) {
    cktest::ScriptedGame game(21, 1);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 1.5\n"));
    ASSERT_TRUE(game.Do(PressAt("TowerPoint2") + "wait 0.8\n"));
    EXPECT_FALSE(Open(game.Dump(), "UnitInfomation"));  // an empty point has nothing to tell
    // The first tap on the button only selects the tower and the second confirms it, hence the
    // pair.
    ASSERT_TRUE(game.Do("release\nwait 0.3\ntap-name buildTower1\ntap-name buildTower1\n"));
    ASSERT_TRUE(game.Do("wait 3\n"));  // the build's time
    ASSERT_EQ(game.Dump()["towers"].size(), 1u);

    struct Case {
        const char* hold;
        bool shown;
    };
    // The first two holds bracket the delay: 0.3 s is too short and 0.5 s is enough. The third
    // also rests for 0.5 s, but only after moving away from the tower, so time alone must not
    // bring the popup up.
    const Case cases[] = {{"wait 0.3\n", false}, {"wait 0.5\n", true}, {"move 1500 200\nwait 0.5\n", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(game.Do(PressAt("TowerPoint2") + c.hold));
        nlohmann::json d = game.Dump();
        EXPECT_EQ(Open(d, "UnitInfomation"), c.shown) << c.hold;
        if (c.shown) {
            const auto* info = Gameplay::UIManager::Existing()->unitInfomation.Get();
            EXPECT_FALSE(info->damage->text.empty());
            const auto* title = info->go().Find("title")->GetComponent<engine::ui::Text>();
            EXPECT_FALSE(title->text.empty());
        }
        ASSERT_TRUE(game.Do("release\nwait 0.2\n"));
        d = game.Dump();
        EXPECT_FALSE(Open(d, "UnitInfomation")) << c.hold;
        // A held press is not a tap; a short one is, and opens the menu as always.
        EXPECT_EQ(d["menu"]["open"], !c.shown && std::string(c.hold) == "wait 0.3\n") << c.hold;
        // Only the 0.3 s hold gets here.
        if (d["menu"]["open"]) {
            ASSERT_TRUE(game.Do("tap-name ActionDescription\nwait 0.3\n"));
        }
    }
}

}  // namespace
