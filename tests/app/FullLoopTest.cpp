#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/TempDataFolder.h"
#include "towers/BaseTower.h"

namespace app {
namespace {

// The whole loop as a new player plays it, through the automation commands only: main menu →
// start → world map (only mission 1 open) → mission 1 → archers, victory → the board's stars →
// home → the world map with the stars and mission 2 open → upgrade screen: buy a level → the
// next battle's archers carry it.
class FullLoopTest : public ::testing::Test {
protected:
    cktest::TempDataFolder data;
    HeadlessPlatform platform;
    std::ostringstream out;
    std::unique_ptr<Game> game;
    std::unique_ptr<ScriptRunner> runner;

    void SetUp() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Input::Reset();
        InstallContent();
        Options o;
        o.headless = true;
        o.seed = 5;
        game = std::make_unique<Game>(platform, o);
        ASSERT_TRUE(game->Boot());
        runner = std::make_unique<ScriptRunner>(
            platform, [this] { game->Tick(); }, out);
    }
    void TearDown() override {
        runner.reset();
        game.reset();
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Time::timeScale = 1;
    }
    void Do(const std::string& script) { ASSERT_EQ(runner->Run(ParseScript(script)), 0) << script; }
    nlohmann::json Dump() {
        out.str("");
        Do("dump\n");
        return nlohmann::json::parse(out.str());
    }
    static float ArcherDamage() {
        auto* t = engine::Templates::Get("Towers/tower_0_0_0")->GetComponent<Unit::Tower::BaseTower>();
        return t ? t->damage : 0;
    }
    // Builds archers wherever the gold allows, then plays the mission out.
    nlohmann::json PlayMissionWithArchers() {
        constexpr int kArcherCost = 70;
        std::vector<bool> built(12, false);
        auto build = [&] {
            for (int p : {2, 3, 4, 5, 6, 1, 7, 0, 8}) {
                if (Dump()["mission"]["gold"].get<int>() < kArcherCost) return;
                if (built[static_cast<size_t>(p)]) continue;
                Do("tap-name TowerPoint" + std::to_string(p) +
                   "\nwait 0.3\ntap-name buildTower1\ntap-name buildTower1\nwait 0.3\n");
                built[static_cast<size_t>(p)] = true;
            }
        };
        build();
        Do("wait 2.5\ntap-name buttonStartWave\n");
        nlohmann::json d = Dump();
        for (int i = 0; i < 120 && !d["mission"]["gameOver"].get<bool>(); ++i) {
            Do("wait 3\n");
            build();
            d = Dump();
        }
        return d;
    }
};

TEST_F(FullLoopTest, ANewPlayerWinsMissionOneAndBuysAnUpgrade) {
    Do("wait 2\n");
    EXPECT_EQ(Dump()["scene"], "MainMenu");
    Do("tap-name ButtonStart\nwait 4\n");
    nlohmann::json map = Dump();
    ASSERT_EQ(map["scene"], "WorldMap");
    EXPECT_EQ(map["player"]["missions"][0], 0);  // open, no stars yet
    EXPECT_EQ(map["player"]["missions"][1], -1);

    Do("tap-name Mission1\nwait 4\n");
    ASSERT_EQ(Dump()["scene"], "Gameplay");
    nlohmann::json end = PlayMissionWithArchers();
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
