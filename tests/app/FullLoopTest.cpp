#include <gtest/gtest.h>

#include "engine/Templates.h"
#include "support/ScriptedGame.h"
#include "towers/BaseTower.h"

namespace app {
namespace {

// The whole loop as a new player plays it, through the automation commands only: main menu →
// start → world map (only mission 1 open) → mission 1 → archers, victory → the board's stars →
// home → the world map with the stars and mission 2 open → upgrade screen: buy a level → the
// next battle's archers carry it.
float ArcherDamage() {
    auto* t = engine::Templates::Get("Towers/tower_0_0_0")->GetComponent<Unit::Tower::BaseTower>();
    return t ? t->damage : 0;
}

TEST(FullLoop, ANewPlayerWinsMissionOneAndBuysAnUpgrade) {
    cktest::ScriptedGame game(5);
    ASSERT_TRUE(game.Booted());
    auto Do = [&](const std::string& s) { game.Do(s); };
    auto Dump = [&] { return game.Dump(); };
    Do("wait 2\n");
    EXPECT_EQ(Dump()["scene"], "MainMenu");
    Do("tap-name ButtonStart\nwait 4\n");
    nlohmann::json map = Dump();
    ASSERT_EQ(map["scene"], "WorldMap");
    EXPECT_EQ(map["player"]["missions"][0], 0);  // open, no stars yet
    EXPECT_EQ(map["player"]["missions"][1], -1);

    Do("tap-name Mission1\nwait 4\n");
    ASSERT_EQ(Dump()["scene"], "Gameplay");
    nlohmann::json end = game.PlayMissionWithArchers();
    ASSERT_EQ(end["battle"]["outcome"], "victory");
    const int stars = end["battle"]["stars"];
    EXPECT_GE(stars, 1);
    Do("wait 4\n");  // the board's stars count in on real time
    nlohmann::json board = Dump();
    EXPECT_NE(std::find(board["popups"].begin(), board["popups"].end(), "endGameBoard"),
              board["popups"].end());

    Do("tap-name endGameBoard/ButtonHome\nwait 4\n");
    map = Dump();
    ASSERT_EQ(map["scene"], "WorldMap");
    EXPECT_EQ(map["player"]["missions"][0], stars);
    EXPECT_EQ(map["player"]["missions"][1], 0);  // mission 2 is open
    EXPECT_EQ(map["timeScale"], 1.0);

    const float before = ArcherDamage();
    const int gems = map["player"]["gem"];
    Do("tap-name ButtonUpgrade\nwait 1\ntap-name upgrade/ButtonItem0_0\ntap-name upgrade/ButtonBuy\nwait "
       "0.5\n");
    nlohmann::json bought = Dump();
    EXPECT_EQ(bought["player"]["upgrades"][0], 1);
    EXPECT_LT(bought["player"]["gem"].get<int>(), gems);
    EXPECT_GT(ArcherDamage(), before);  // the templates carry the level at once

    Do("tap-name upgrade/ButtonBack\nwait 1\ntap-name Mission2\nwait 4\n");
    nlohmann::json second = Dump();
    EXPECT_EQ(second["scene"], "Gameplay");
    EXPECT_EQ(second["mission"]["mapId"], 1);
}

}  // namespace
}  // namespace app
