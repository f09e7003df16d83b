/*
 * Plays one battle by script and compares five dumps: paused, resumed, asking about a restart,
 * just after accepting it, and with the restart done. Play boots a seeded headless game, ticks it
 * through the ScriptRunner and parses the JSON lines it prints. The checks follow timeScale, the
 * popup list, the wave number and the enemies from one dump to the next.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "support/TempDataFolder.h"

namespace app {
namespace {

// Mission 1 through the automation script: pause, resume, then restart through the pause popup's
// confirmation, as a player would tap it.
class PauseScriptTest : public ::testing::Test {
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
    }
    std::vector<nlohmann::json> Play(const std::string& script) {
        Options o;
        o.headless = true;
        o.seed = 5;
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

TEST_F(PauseScriptTest, PauseResumeAndARestartThroughThePausePopup) {
    // The waits count ticks, not scaled game time, so they still run out while the pause holds
    // timeScale at 0. The part before the slash names the popup that holds the button.
    auto dumps = Play(
        "scene Gameplay 0\n"
        "wait 2\n"  // the curtain parts
        "tap-name buttonStartWave\nwait 4\n"
        "tap-name buttonPause\nwait 0.5\ndump\n"
        "tap-name option/ButtonResume\nwait 0.5\ndump\n"
        "tap-name buttonPause\nwait 0.5\ntap-name option/ButtonRestart\nwait 0.5\ndump\n"
        "tap-name restartPopup/ButtonAccept\nwait 0.5\ndump\nwait 2\ndump\n");
    ASSERT_EQ(dumps.size(), 5u);
    const auto& paused = dumps[0];
    EXPECT_EQ(paused["scene"], "Gameplay");
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_EQ(paused["mission"]["paused"], true);
    EXPECT_EQ(paused["popups"], nlohmann::json::array({"option"}));
    EXPECT_EQ(paused["mission"]["wave"], 0);
    // Enemies must be on the field now, otherwise finding none after the restart would prove
    // nothing.
    EXPECT_GT(paused["mission"]["enemiesActive"].get<int>(), 0);

    const auto& resumed = dumps[1];
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_EQ(resumed["mission"]["paused"], false);
    EXPECT_TRUE(resumed["popups"].empty());

    const auto& asking = dumps[2];
    // Opening the confirmation leaves the pause popup open: both are listed, and time stays
    // stopped.
    EXPECT_EQ(asking["popups"], nlohmann::json::array({"option", "restartPopup"}));
    EXPECT_EQ(asking["timeScale"], 0.0);

    // Taken half a second after the accept tap, so the old wave is still there; the last dump
    // comes two seconds later, past the one-second wait.
    const auto& closing = dumps[3];
    EXPECT_EQ(closing["mission"]["wave"], 0) << "the restart waits a second behind the curtain";

    const auto& restarted = dumps[4];
    EXPECT_EQ(restarted["timeScale"], 1.0);
    EXPECT_EQ(restarted["mission"]["paused"], false);
    // Waves count from 0, so -1 means that none has started since the restart.
    EXPECT_EQ(restarted["mission"]["wave"], -1);
    EXPECT_EQ(restarted["mission"]["enemiesActive"], 0);
    EXPECT_EQ(restarted["battle"]["readyToStartWave"], true);
    EXPECT_TRUE(restarted["enemies"].empty());
    EXPECT_TRUE(restarted["popups"].empty());
}

}  // namespace
}  // namespace app
