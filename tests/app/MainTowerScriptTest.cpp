#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/ScriptedGame.h"
#include "support/TempOverlay.h"

namespace {

using nlohmann::json;

// The mission file with a purse big enough for every main tower.
std::string RichMission(int mapId) {
    std::ifstream in(std::string(CK_SOURCE_ASSETS_DIR) + "/Parameters/map_" + std::to_string(mapId) + ".csv");
    std::string header, first, rest, line;
    std::getline(in, header);
    std::getline(in, first);
    while (std::getline(in, line))
        rest += line + "\n";
    // The sixth cell of the first row is the starting gold.
    size_t at = 0;
    for (int i = 0; i < 5; ++i)
        at = first.find(',', at) + 1;
    first = first.substr(0, at) + "9000" + first.substr(first.find(',', at));
    return header + "\n" + first + "\n" + rest;
}

const json* TowerOn(const json& dump, const std::string& point) {
    for (const json& t : dump["towers"])
        if (t["point"] == point) return &t;
    return nullptr;
}

// A player builds main towers on the main points and works their menus with taps.
TEST(MainTowerScript, EachMainTowerIsBuiltItsModesArePickedThroughTheMenuAndEachActs) {
    cktest::TempOverlay overlay;
    overlay.Write("Parameters/map_7.csv", RichMission(7));
    cktest::ScriptedGame game(5, 8);
    ASSERT_TRUE(game.Booted());
    // The autobot takes the first point, so ground enemies reach its sentinels before the phoenix
    // has burnt them all.
    ASSERT_TRUE(
        game.Do("wait 2\n"
                "tap-name MainTowerPoint0\ntap-name buildTower4\ntap-name buildTower4\n"
                "tap-name MainTowerPoint1\ntap-name buildTower2\ntap-name buildTower2\n"
                "tap-name MainTowerPoint2\ntap-name buildTower1\ntap-name buildTower1\n"
                "wait 3\n"));
    json d = game.Dump();
    const json* phoenix = TowerOn(d, "MainTowerPoint2");
    const json* alchemy = TowerOn(d, "MainTowerPoint1");
    const json* autobot = TowerOn(d, "MainTowerPoint0");
    ASSERT_TRUE(phoenix && alchemy && autobot);
    EXPECT_EQ((*phoenix)["id"], 0);
    EXPECT_EQ((*phoenix)["auto"], true);
    EXPECT_EQ((*alchemy)["mode"], 0);
    EXPECT_EQ((*autobot)["mode"], 0);
    EXPECT_EQ((*autobot)["flag"]["shown"], false);

    // Each mode through the menu: open the tower, press the mode twice.
    ASSERT_TRUE(game.Do(
        "tap-name MainTowerPoint1\nwait 0.3\ntap-name mainTowerFunction1\ntap-name mainTowerFunction1\n"));
    EXPECT_EQ((*TowerOn(game.Dump(), "MainTowerPoint1"))["mode"], 1);
    for (int mode : {1, 2, 3}) {
        const std::string button = "tap-name mainTowerFunction" + std::to_string(mode) + "\n";
        ASSERT_TRUE(game.Do("tap-name MainTowerPoint0\nwait 0.3\n" + button + button));
        EXPECT_EQ((*TowerOn(game.Dump(), "MainTowerPoint0"))["mode"], mode);
    }

    // The rally point: the rally button, then a tap on the field.
    ASSERT_TRUE(game.Do("tap-name MainTowerPoint0\nwait 0.3\ntap-name mainTowerFunction4\n"));
    EXPECT_EQ(game.Dump()["camera"], "TARGET");
    ASSERT_TRUE(game.Do("tap-world -4.5 -3.2\n"));
    d = game.Dump();
    const json& flag = (*TowerOn(d, "MainTowerPoint0"))["flag"];
    EXPECT_EQ(flag["shown"], true);
    EXPECT_NEAR(flag["x"].get<double>(), -4.5, 0.05);
    EXPECT_NEAR(flag["y"].get<double>(), -3.2, 0.05);
    EXPECT_EQ(d["camera"], "FREE");

    // The waves come: the phoenix strikes by itself and the sentinels go out.
    ASSERT_TRUE(game.Do("tap-name buttonStartWave\n"));
    bool struck = false, sentinelOut = false;
    for (int i = 0; i < 60 && !(struck && sentinelOut); ++i) {
        ASSERT_TRUE(game.Do("wait 0.5\n"));
        d = game.Dump();
        struck = struck || (*TowerOn(d, "MainTowerPoint2"))["skillReady"] == false;
        for (const json& b : d["bots"])
            sentinelOut = sentinelOut || b["kind"] == "sentinel";
    }
    EXPECT_TRUE(struck) << "the phoenix used its strike";
    EXPECT_TRUE(sentinelOut) << "a sentinel left the tower";

    // The phoenix's switch through its menu.
    ASSERT_TRUE(game.Do(
        "tap-name MainTowerPoint2\nwait 0.3\ntap-name mainTowerFunction5\ntap-name mainTowerFunction5\n"));
    EXPECT_EQ((*TowerOn(game.Dump(), "MainTowerPoint2"))["auto"], false);
}

TEST(MainTowerScript, TheThunderTowerDischargesByItselfUntilItsSwitchIsTurnedOff) {
    cktest::TempOverlay overlay;
    overlay.Write("Parameters/map_1.csv", RichMission(1));
    cktest::ScriptedGame game(5, 2);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(
        game.Do("wait 2\ntap-name MainTowerPoint0\ntap-name buildTower3\ntap-name buildTower3\nwait 3\n"
                "tap-name buttonStartWave\n"));
    bool discharged = false;
    for (int i = 0; i < 60 && !discharged; ++i) {
        ASSERT_TRUE(game.Do("wait 0.5\n"));
        discharged = (*TowerOn(game.Dump(), "MainTowerPoint0"))["skillReady"] == false;
    }
    EXPECT_TRUE(discharged);
    ASSERT_TRUE(game.Do(
        "tap-name MainTowerPoint0\nwait 0.3\ntap-name mainTowerFunction5\ntap-name mainTowerFunction5\n"));
    const json after = game.Dump();
    const json* thunder = TowerOn(after, "MainTowerPoint0");
    ASSERT_TRUE(thunder);
    EXPECT_EQ((*thunder)["id"], 2);
    EXPECT_EQ((*thunder)["auto"], false);
}

}  // namespace
