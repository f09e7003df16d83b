#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/World.h"
#include "support/OneRoadMap.h"
#include "support/ScriptedGame.h"
#include "support/TempOverlay.h"
#include "towers/TowerSpawner.h"
#include "towers/ZapTower.h"

namespace {

using nlohmann::json;
using Unit::Tower::ZapTower;

// The tests lay one road past the watched point (OneRoadMap), so what they see does not depend on
// the shipped roads' shapes.
// Mission 4 with a purse for the whole line and one wave of `count` enemies of `kind`.
std::string OneWaveMission(int kind, int count) {
    std::ifstream in(std::string(CK_SOURCE_ASSETS_DIR) + "/Parameters/map_3.csv");
    std::string header;
    std::getline(in, header);
    std::string text = header + "\n0,0,0," + std::to_string(kind) + ",0,9000,20,4000,24000,18,10,,\n";
    for (int i = 1; i < count; ++i)
        text += "0," + std::to_string(i) + "," + std::to_string(i * 400) + "," + std::to_string(kind) +
                ",0,,,,,,,,\n";
    return text;
}
// A slow pack of trolls for the beam to burn.
std::string TrollMission() {
    return OneWaveMission(6, 6);
}

std::string Press(const std::string& point, const std::string& button) {
    return "tap-name " + point + "\nwait 0.5\ntap-name " + button + "\ntap-name " + button + "\nwait 6\n";
}

// The lightning line up to its beam top, through the menu.
std::string BuildBeam(const std::string& point = "TowerPoint8") {
    return Press(point, "buildTower3") + Press(point, "upgrade") + Press(point, "upgrade") +
           Press(point, "upgrade2") + Press(point, "upgrade");
}

ZapTower* LiveBeam() {
    std::vector<ZapTower*> live;
    engine::World::Get().FindObjectsOfType(live);
    return live.size() == 1 ? live[0] : nullptr;
}

bool Shown(engine::ObjectRef glow) {
    return glow.Get() && glow.Get()->activeSelf();
}

// The identities the line passes through on its way to the beam top.
constexpr int kLine[][3] = {{2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 1}, {2, 4, 1}};

// A restart while the beam burns: the tower goes back to its pool once with the beam, its glows
// and its jag redraw gone; the new field is empty; the same tower, built again, starts from its
// wind-up and burns again.
TEST(BeamScript, ARestartInTheMiddleOfTheBeamLeavesNothingBehind) {
    cktest::TempOverlay overlay;
    overlay.Write("Parameters/map_3.csv", TrollMission());
    overlay.Write("Maps/map_3.json", cktest::OneRoadMap(3, "TowerPoint8"));
    cktest::ScriptedGame game(5, 4);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n" + BuildBeam() + "tap-name buttonStartWave\n"));
    ZapTower* tower = LiveBeam();
    ASSERT_NE(tower, nullptr);
    for (int i = 0; i < 200 && !tower->IsAttacking(); ++i)
        ASSERT_TRUE(game.Do("wait 0.1\n"));
    ASSERT_TRUE(tower->IsAttacking()) << "the beam reached the pack";
    ASSERT_TRUE(game.Do("wait 0.5\n"));
    ASSERT_TRUE(tower->IsAttacking());
    ASSERT_TRUE(tower->IsInvoking("SetTempPoint"));
    ASSERT_TRUE(tower->myLighting->enabled());
    ASSERT_TRUE(Shown(tower->explode1) && Shown(tower->explode2));
    const engine::Ref<ZapTower> kept(tower);

    ASSERT_TRUE(
        game.Do("tap-name buttonPause\nwait 0.5\ntap-name option/ButtonRestart\nwait 0.5\n"
                "tap-name restartPopup/ButtonAccept\nwait 2\n"));
    const json field = game.Dump();
    EXPECT_EQ(field["mission"]["wave"], -1);
    EXPECT_EQ(field["mission"]["gold"], 9000);
    EXPECT_TRUE(field["towers"].empty()) << field["towers"].dump();
    EXPECT_TRUE(field["enemies"].empty());
    EXPECT_TRUE(field["explosions"].empty());
    EXPECT_TRUE(field["bots"].empty());
    EXPECT_EQ(LiveBeam(), nullptr);
    ASSERT_EQ(kept.Get(), tower) << "pooled, not destroyed";
    EXPECT_FALSE(tower->go().activeSelf());
    EXPECT_FALSE(tower->IsAttacking());
    EXPECT_FALSE(tower->IsInvoking()) << "no jag redraw left pending";
    EXPECT_FALSE(tower->myLighting->enabled());
    EXPECT_FALSE(Shown(tower->explode1) || Shown(tower->explode2));

    // Once in the pool, whatever was under way when the field was cleared.
    Unit::Tower::TowerSpawner& pool = *Unit::Tower::TowerSpawner::Instance();
    for (int wait = 0; wait < 2; ++wait) {
        for (const auto& id : kLine)
            EXPECT_EQ(pool.IdleCount(id[0], id[1], id[2]), 1u)
                << id[1] << "_" << id[2] << " after wait " << wait;
        ASSERT_TRUE(game.Do("wait 3\n"));
    }

    // The new field: the same tower comes back from the pool at rest, and burns again.
    ASSERT_TRUE(game.Do("wait 1\n" + BuildBeam()));
    ASSERT_EQ(LiveBeam(), tower);
    EXPECT_FALSE(tower->IsAttacking());
    EXPECT_FALSE(tower->myLighting->enabled());
    EXPECT_FALSE(Shown(tower->explode1) || Shown(tower->explode2));
    for (const auto& id : kLine)
        EXPECT_EQ(pool.IdleCount(id[0], id[1], id[2]), id[1] == 4 ? 0u : 1u) << id[1] << "_" << id[2];
    ASSERT_TRUE(game.Do("tap-name buttonStartWave\n"));
    for (int i = 0; i < 200 && !tower->IsAttacking(); ++i)
        ASSERT_TRUE(game.Do("wait 0.1\n"));
    EXPECT_TRUE(tower->IsAttacking());
    ASSERT_TRUE(game.Do("wait 1\n"));
    bool burnt = false;
    const json after = game.Dump();
    for (const json& e : after["enemies"])
        burnt = burnt || e["health"].get<double>() < 520;
    EXPECT_TRUE(burnt);
}

// The spider queen webs the beam tower while it burns her: the beam goes out (no line, no glows
// hanging where she stood) and nothing burns; once the web is gone the beam winds up again.
TEST(BeamScript, AWebbedBeamTowerPutsItsBeamOutAndTakesItUpAgainAfterwards) {
    cktest::TempOverlay overlay;
    overlay.Write("Parameters/map_3.csv", OneWaveMission(22, 1));
    overlay.Write("Maps/map_3.json", cktest::OneRoadMap(3, "TowerPoint4"));
    cktest::ScriptedGame game(5, 4);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n" + BuildBeam("TowerPoint4") + "tap-name buttonStartWave\n"));
    ZapTower* tower = LiveBeam();
    ASSERT_NE(tower, nullptr);
    auto webbed = [&] {
        const json d = game.Dump();
        return !d["towers"].empty() && d["towers"][0]["webbed"] == true;
    };
    auto queen = [&] {
        const json d = game.Dump();
        return d["enemies"].empty() ? -1.0 : d["enemies"][0]["health"].get<double>();
    };
    bool burning = false;
    for (int i = 0; i < 400 && !webbed(); ++i) {
        ASSERT_TRUE(game.Do("wait 0.05\n"));
        burning = burning || tower->IsAttacking();
    }
    ASSERT_TRUE(webbed());
    EXPECT_TRUE(burning) << "the beam was on her before the web";
    ASSERT_TRUE(game.Do("wait 0.75\n"));
    ASSERT_TRUE(webbed());
    EXPECT_FALSE(tower->IsAttacking());
    EXPECT_FALSE(tower->myLighting->enabled());
    EXPECT_FALSE(Shown(tower->explode1) || Shown(tower->explode2));
    EXPECT_FALSE(tower->IsInvoking());
    const double held = queen();
    ASSERT_TRUE(game.Do("wait 0.5\n"));
    EXPECT_EQ(queen(), held);

    for (int i = 0; i < 200 && webbed(); ++i)
        ASSERT_TRUE(game.Do("wait 0.05\n"));
    ASSERT_FALSE(webbed());
    for (int i = 0; i < 60 && !tower->IsAttacking(); ++i)
        ASSERT_TRUE(game.Do("wait 0.05\n"));
    EXPECT_TRUE(tower->IsAttacking()) << "wound up again once free";
    EXPECT_TRUE(tower->myLighting->enabled());
    ASSERT_TRUE(game.Do("wait 0.5\n"));
    EXPECT_LT(queen(), held);
}

}  // namespace
