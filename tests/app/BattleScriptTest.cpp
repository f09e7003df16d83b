#include <gtest/gtest.h>

#include <sstream>

#include "support/ScriptedGame.h"

namespace app {
namespace {

// A battle played through the automation script, as a player would: no towers, so the waves walk
// through, health falls with each arrival and the mission is lost with the field frozen.
TEST(BattleScript, WithoutTowersTheWavesWalkThroughToADefeat) {
    cktest::ScriptedGame game(3, 1);
    ASSERT_TRUE(game.Booted());
    // The curtain opens over the first two seconds; taps land once it has parted.
    std::string script = "wait 2\ndump\ntap-name buttonStartWave\nwait 4\ndump\n";
    for (int i = 0; i < 40; ++i)
        script += "wait 10\ndump\n";
    ASSERT_TRUE(game.Do(script));
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(game.Output());
    for (std::string line; std::getline(lines, line);)
        dumps.push_back(nlohmann::json::parse(line));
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
