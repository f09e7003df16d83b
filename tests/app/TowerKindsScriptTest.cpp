#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ScriptedGame.h"

namespace app {
namespace {

// Mission 4 as a player plays it: a liquid, a lightning and an artillery tower built through the
// menu, the first wave started, and each kind seen at its own work in the dump: slowed enemies
// carrying their slow, blasts on the field, and enemies hurt.
TEST(TowerKindsScript, EachKindDoesItsOwnThingInTheDump) {
    cktest::ScriptedGame game(5, 4);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(
        game.Do("wait 2\n"
                "tap-name TowerPoint2\nwait 1\ntap-name buildTower4\ntap-name buildTower4\n"
                "tap-name TowerPoint3\nwait 1\ntap-name buildTower2\ntap-name buildTower2\nwait 1\n"
                "tap-name TowerPoint4\nwait 1\ntap-name buildTower3\ntap-name buildTower3\nwait 1.5\n"
                "tap-name buttonStartWave\n"));
    std::set<int> kinds;
    bool slowed = false, blast = false, hurt = false;
    for (int i = 0; i < 600 && !(slowed && blast && hurt); ++i) {
        ASSERT_TRUE(game.Do("wait 0.25\n"));
        const nlohmann::json d = game.Dump();
        for (const auto& t : d["towers"])
            kinds.insert(t["id"].get<int>());
        for (const auto& e : d["enemies"]) {
            for (const auto& s : e["statuses"]) {
                if (s["name"] == "slow" && s["left"].get<double>() > 0 && e["speed"].get<double>() < 1.2)
                    slowed = true;
            }
            if (e["health"].get<double>() < 80) hurt = true;
        }
        if (!d["explosions"].empty()) blast = true;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3})) << "three kinds built through the menu";
    EXPECT_TRUE(slowed) << "the liquid tower's spray slows\n"
                        << game.Dump()["towers"].dump() << game.Dump()["enemies"].dump().substr(0, 600);
    EXPECT_TRUE(blast) << "bombs and bolts leave blasts and flashes";
    EXPECT_TRUE(hurt);
}

}  // namespace
}  // namespace app
