#include <gtest/gtest.h>

#include "support/ScriptedGame.h"

namespace app {
namespace {

// Mission 1 played through the automation commands as a player would, with archers only. It must
// end in a victory with stars, and the win must be stored.
TEST(ArcherWin, MissionOneIsWonWithArchersOnly) {
    cktest::ScriptedGame game(11, 1);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n"));
    nlohmann::json d = game.PlayMissionWithArchers();
    EXPECT_FALSE(d["towers"].empty());
    for (const auto& t : d["towers"])
        EXPECT_EQ(t["id"], 0);  // archers only
    EXPECT_EQ(d["mission"]["gameOver"], true);
    EXPECT_EQ(d["battle"]["outcome"], "victory");
    EXPECT_GE(d["battle"]["stars"].get<int>(), 1);
    EXPECT_GT(d["mission"]["health"].get<int>(), 0);
    EXPECT_GE(d["player"]["missions"][0].get<int>(), 1);
    EXPECT_EQ(d["player"]["missions"][1], 0);  // mission 2 is open
}

}  // namespace
}  // namespace app
