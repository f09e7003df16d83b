/*
 * Checks the JSON that StateDump builds once the battle section is registered, first with no
 * battle and then with a hand-made one. The fixture sets up the battle world and registers the
 * section before a test body runs. The battle test changes live objects and then compares one
 * snapshot with them, so the dump is taken after the last change.
 */
#include "app/core/BattleDump.h"

#include <gtest/gtest.h>

#include "app/core/StateDump.h"
#include "battle/BattleFixture.h"
#include "battle/CameraController.h"
#include "engine/Camera.h"

namespace battle_test {
namespace {

class BattleDumpTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        app::RegisterBattleDump();
    }
};

TEST_F(BattleDumpTest, OutsideABattleOnlyTheMissionIsDumped) {
    Game().MapId = 4;
    const auto j = app::StateDump::Build();
    ASSERT_TRUE(j.contains("mission"));
    EXPECT_EQ(j["mission"]["mapId"], 4);
    EXPECT_EQ(j["mission"]["wave"], -1);
    // These sections are absent outside a battle, not present as null, while the wave reads -1
    // because none has started.
    for (const char* key : {"camera", "battle", "enemies"})
        EXPECT_FALSE(j.contains(key)) << key;
}

TEST_F(BattleDumpTest, ABattleDumpsItsManagerEnemiesAndCamera) {
    StraightLine(10);
    Mission({{0, 0, 4}, {0, 0, 2}});
    engine::GameObject* camObj = world().CreateObject("Main Camera");
    camObj->AddComponent<engine::Camera>();
    auto* cam = camObj->AddComponent<CameraController>();
    auto* manager = MakeManager();
    cam->SetState(CameraController::CAMERA_STATE::SELECT);
    manager->StartWave();
    // One tick brings both enemies onto the field, so the second can be hit by index on the next
    // line.
    Tick();
    ActiveEnemies()[1]->TakeDamage(1000);
    const auto j = app::StateDump::Build();

    EXPECT_EQ(j["camera"], "SELECT");
    const auto& m = j["mission"];
    EXPECT_EQ(m["gold"], 105);
    EXPECT_EQ(m["health"], 20);
    EXPECT_EQ(m["totalHealth"], 20);
    EXPECT_EQ(m["wave"], 0);
    EXPECT_EQ(m["totalWave"], 1);
    // The killed enemy still counts as active and stays listed with health 0 until it leaves.
    EXPECT_EQ(m["enemiesActive"], 2);
    EXPECT_EQ(m["gameOver"], false);
    EXPECT_EQ(m["paused"], false);
    const auto& b = j["battle"];
    EXPECT_EQ(b["gemEarned"], 0);
    EXPECT_EQ(b["earlyGoldBonus"], 0);
    EXPECT_EQ(b["readyToStartWave"], false);
    EXPECT_EQ(b["lastEnemySpawned"], true);
    EXPECT_TRUE(b["outcome"].is_null());
    EXPECT_EQ(b["stars"], 0);
    const auto& e = j["enemies"];
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0]["id"], 4);  // in creation order
    EXPECT_EQ(e[1]["id"], 2);
    EXPECT_EQ(e[1]["health"], 0);
    EXPECT_EQ(e[1]["state"], "Die");
    EXPECT_EQ(e[0]["state"], "MoveRight");
    EXPECT_NEAR(e[0]["x"].get<float>(), ActiveEnemies()[0]->go().Position().x, 1e-6);
    EXPECT_TRUE(e[0].contains("y"));

    // Two seconds at 60 ticks a second, plus one tick to step past the boundary.
    Tick(2 * 60 + 1);  // the dead one leaves; the other is still walking
    EXPECT_EQ(app::StateDump::Build()["enemies"].size(), 1u);
}

}  // namespace
}  // namespace battle_test
