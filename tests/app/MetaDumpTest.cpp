/*
 * Plays the game from boot with a tap script and checks the dumped scene, player record and open
 * popups. SetUp clears the engine's global state and installs the content; Play then boots a
 * headless game, lets a ScriptRunner tick it, and turns the printed lines into JSON. The test
 * reads those dumps in script order.
 */
#include "app/core/MetaDump.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/ApplicationEvent.h"
#include "support/TempDataFolder.h"

namespace app {
namespace {

class MetaDumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Input::Reset();
        ApplicationEvent::ClearAllListeners();
        InstallContent();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        ApplicationEvent::ClearAllListeners();
    }
    // Boots the game as a player starts it and plays the script; one dump per "dump" line.
    std::vector<nlohmann::json> Play(const std::string& script) {
        Options o;
        o.headless = true;
        // Declared first so that it is destroyed last, after the game and the runner that were
        // built on it.
        HeadlessPlatform platform;
        Game game(platform, o);
        EXPECT_TRUE(game.Boot());
        std::ostringstream out;
        ScriptRunner runner(
            platform, [&game] { game.Tick(); }, out);
        EXPECT_EQ(runner.Run(ParseScript(script)), 0) << out.str();
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            // json::parse throws on empty text, so blank lines are skipped.
            if (!line.empty()) dumps.push_back(nlohmann::json::parse(line));
        }
        return dumps;
    }
    cktest::TempDataFolder data;
};

TEST_F(MetaDumpTest, FromTheMainMenuThroughTheWorldMapIntoTheFirstBattle) {
    // The four dumps fall on the main menu, the world map, the open settings and the battle. The
    // settings button is tapped a second time, after its dump, before Mission1 is tapped.
    auto d = Play(
        "wait 1\ndump\n"
        "tap-name ButtonStart\nwait 2.5\ndump\n"
        "tap-name ButtonSetting\nwait 0.5\ndump\ntap-name ButtonSetting\n"
        "tap-name Mission1\nwait 2.5\ndump\n");
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0]["scene"], "MainMenu");
    const auto& player = d[0]["player"];
    EXPECT_EQ(player["gem"], 100);
    EXPECT_EQ(player["missions"].size(), 20u);
    EXPECT_EQ(player["missions"][0], 0);
    EXPECT_EQ(player["missions"][1], -1);
    EXPECT_EQ(player["items"], nlohmann::json::array({2, 2, 2, 2, 2}));
    EXPECT_EQ(player["upgrades"], nlohmann::json::array({0, 0, 0, 0, 0}));
    EXPECT_EQ(player["sound"], true);
    EXPECT_EQ(player["music"], true);
    EXPECT_TRUE(d[0]["popups"].empty());

    EXPECT_EQ(d[1]["scene"], "WorldMap");
    EXPECT_EQ(d[2]["popups"], nlohmann::json::array({"setting"}));

    EXPECT_EQ(d[3]["scene"], "Gameplay");
    // The button's name counts from one and mapId from zero, so Mission1 gives 0.
    EXPECT_EQ(d[3]["mission"]["mapId"], 0);
    EXPECT_TRUE(d[3]["popups"].empty());
}

}  // namespace
}  // namespace app
