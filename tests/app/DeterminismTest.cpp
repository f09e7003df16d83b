#include <gtest/gtest.h>

#include <functional>

#include "support/ScriptedGame.h"

namespace app {
namespace {

// Plays the first waves of mission 1 headless and fingerprints every dump along the way.
size_t PlayMission(uint64_t seed) {
    cktest::ScriptedGame game(seed, 1);
    EXPECT_TRUE(game.Booted());
    std::string script = "wait 2\ntap-name buttonStartWave\n";
    for (int i = 0; i < 12; ++i)
        script += "wait 2.5\ndump\n";
    EXPECT_TRUE(game.Do(script));
    return std::hash<std::string>{}(game.Output());
}

TEST(Determinism, TheSameSeedAndInputReplayTheSameBattle) {
    size_t a = PlayMission(7);
    size_t b = PlayMission(7);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, PlayMission(8));  // the seed really drives the battle (random lines and offsets)
}

}  // namespace
}  // namespace app
