#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "app/core/StateDump.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/TempDataFolder.h"

namespace app {
namespace {

// Plays the first waves of mission 1 headless and fingerprints every dump along the way.
size_t PlayMission(uint64_t seed) {
    cktest::TempDataFolder data;
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    engine::Input::Reset();
    InstallContent();
    Options o;
    o.headless = true;
    o.seed = seed;
    o.mission = 1;
    HeadlessPlatform platform;
    Game game(platform, o);
    EXPECT_TRUE(game.Boot());
    std::ostringstream out;
    ScriptRunner runner(
        platform, [&game] { game.Tick(); }, out);
    std::string script = "wait 1\ntap-name buttonStartWave\n";
    for (int i = 0; i < 12; ++i)
        script += "wait 2.5\ndump\n";
    EXPECT_EQ(runner.Run(ParseScript(script)), 0);
    engine::World::Reset();
    engine::Templates::ForgetBuilt();
    return std::hash<std::string>{}(out.str());
}

TEST(Determinism, TheSameSeedAndInputReplayTheSameBattle) {
    size_t a = PlayMission(7);
    size_t b = PlayMission(7);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, PlayMission(8));  // the seed really drives the battle (random lines and offsets)
}

}  // namespace
}  // namespace app
