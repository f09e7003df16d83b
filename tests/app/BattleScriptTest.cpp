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

namespace app {
namespace {

// A battle played through the automation script, as a player would: no towers, so the waves walk
// through, health falls with each arrival and the mission is lost with the field frozen.
class BattleScriptTest : public ::testing::Test {
protected:
    cktest::TempDataFolder data;
    HeadlessPlatform platform;

    void SetUp() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Input::Reset();
        InstallContent();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
        engine::Time::timeScale = 1;
    }
    std::vector<nlohmann::json> Play(int mission, const std::string& script) {
        Options o;
        o.headless = true;
        o.seed = 3;
        o.mission = mission;
        Game game(platform, o);
        EXPECT_TRUE(game.Boot());
        std::ostringstream out;
        ScriptRunner runner(
            platform, [&game] { game.Tick(); }, out);
        EXPECT_EQ(runner.Run(ParseScript(script)), 0);
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }
};

TEST_F(BattleScriptTest, WithoutTowersTheWavesWalkThroughToADefeat) {
    // The curtain opens over the first two seconds; taps land once it has parted.
    std::string script = "wait 2\ndump\ntap-name buttonStartWave\nwait 4\ndump\n";
    for (int i = 0; i < 40; ++i)
        script += "wait 10\ndump\n";
    auto dumps = Play(1, script);
    ASSERT_GE(dumps.size(), 3u);
    const auto& before = dumps[0];
    EXPECT_EQ(before["scene"], "Gameplay");
    EXPECT_EQ(before["mission"]["wave"], -1);
    EXPECT_EQ(before["mission"]["health"], 20);
    EXPECT_EQ(before["battle"]["readyToStartWave"], true);
    const auto& walking = dumps[1];
    EXPECT_EQ(walking["mission"]["wave"], 0);
    EXPECT_GT(walking["mission"]["enemiesActive"].get<int>(), 0);
    EXPECT_FALSE(walking["enemies"].empty());
    // Health only falls, and the mission ends lost with the game frozen.
    int health = 20;
    for (const auto& d : dumps) {
        EXPECT_LE(d["mission"]["health"].get<int>(), health);
        health = d["mission"]["health"];
    }
    const auto& last = dumps.back();
    EXPECT_EQ(last["mission"]["health"], 0);
    EXPECT_EQ(last["mission"]["gameOver"], true);
    EXPECT_EQ(last["battle"]["outcome"], "defeat");
    EXPECT_EQ(last["timeScale"], 0.0);
}

}  // namespace
}  // namespace app
