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

// Mission 1 played through the automation commands as a player would, with archers only: build
// an archer wherever gold allows (tap the point, press the build button twice), start the first
// wave, and keep building until the mission ends. It must end in a victory with stars.
class ArcherWinTest : public ::testing::Test {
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
        o.seed = 11;
        o.mission = 1;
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
};

TEST_F(ArcherWinTest, MissionOneIsWonWithArchersOnly) {
    constexpr int kArcherCost = 70;
    Do("wait 2\n");
    std::vector<bool> built(12, false);
    auto buildWhereGoldAllows = [&] {
        for (int p : {2, 3, 4, 5, 6, 1, 7, 0, 8}) {
            nlohmann::json d = Dump();
            if (d["mission"]["gold"].get<int>() < kArcherCost) return;
            if (built[static_cast<size_t>(p)]) continue;
            std::string point = "TowerPoint" + std::to_string(p);
            Do("tap-name " + point + "\nwait 0.3\ntap-name buildTower1\ntap-name buildTower1\nwait 0.3\n");
            built[static_cast<size_t>(p)] = true;
        }
    };
    buildWhereGoldAllows();
    Do("wait 2.5\ntap-name buttonStartWave\n");
    nlohmann::json d = Dump();
    for (int i = 0; i < 120 && !d["mission"]["gameOver"].get<bool>(); ++i) {
        Do("wait 3\n");
        buildWhereGoldAllows();
        d = Dump();
    }
    EXPECT_FALSE(d["towers"].empty());
    for (const auto& t : d["towers"])
        EXPECT_EQ(t["id"], 0);  // archers only
    EXPECT_EQ(d["mission"]["gameOver"], true);
    EXPECT_EQ(d["battle"]["outcome"], "victory");
    EXPECT_GE(d["battle"]["stars"].get<int>(), 1);
    EXPECT_GT(d["mission"]["health"].get<int>(), 0);
    // The win is stored: mission 1 has its stars and mission 2 is open.
    EXPECT_GE(d["player"]["missions"][0].get<int>(), 1);
    EXPECT_EQ(d["player"]["missions"][1], 0);
}

}  // namespace
}  // namespace app
