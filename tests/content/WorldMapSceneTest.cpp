#include "content/WorldMapScene.h"

#include <gtest/gtest.h>

#include "ButtonLayout.h"
#include "progress/UserData.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "support/TempOverlay.h"

namespace content {
namespace {

TEST(WorldMapScene, BossMarkersGoOnTheMissionsWhoseLastWaveBringsABoss) {
    // Missions 8, 9 and 10 end with the Mossmother, the Silkfang Queen, or both; 11-20 have no file.
    for (int id = 0; id < kWorldMapMissions; ++id)
        EXPECT_EQ(MissionHasBoss(id), id >= 7 && id <= 9) << id;

    cktest::TempOverlay overlay;
    // A boss in an earlier wave does not count; one in the last wave does, wherever it is listed.
    overlay.Write("Parameters/map_0.csv", "wave,no,time,enemy_id,gate\n0,0,0,22,0\n1,0,0,1,0\n1,1,500,2,0\n");
    overlay.Write("Parameters/map_1.csv", "wave,no,time,enemy_id,gate\n0,0,0,1,0\n1,0,0,21,0\n1,1,500,2,0\n");
    EXPECT_FALSE(MissionHasBoss(0));
    EXPECT_TRUE(MissionHasBoss(1));
}

TEST(WorldMapScene, MissionButtonsWithTheirStarsStayClearOfOneAnother) {
    // A button is 130 px round with its 156 x 58 star row hanging 4 px below it.
    constexpr float kWidth = 160, kAbove = 65, kBelow = 65 + 4 + 58;
    for (int a = 0; a < kWorldMapMissions; ++a) {
        const engine::Vec2 p = MissionSpot(a);
        EXPECT_TRUE(p.x - kWidth / 2 > 0 && p.x + kWidth / 2 < 2048 && p.y - kAbove > 0 &&
                    p.y + kBelow < 1152)
            << a;
        for (int b = a + 1; b < kWorldMapMissions; ++b) {
            const engine::Vec2 q = MissionSpot(b);
            if (std::abs(p.x - q.x) < kWidth) {
                EXPECT_GE(std::abs(p.y - q.y), kAbove + kBelow) << a << " and " << b;
            }
        }
    }
}

class WorldMapSceneTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Data::UserData::ResetInstance();
        EngineTest::TearDown();
    }
    cktest::TempDataFolder data;
};

TEST_F(WorldMapSceneTest, OnEveryScreenShapeTheButtonsAreOnScreenLargeEnoughAndApart) {
    RegisterWorldMapScene();
    // Every mission open, so all twenty count.
    for (auto& m : Data::UserData::Instance().UserDataMission.Data)
        m = Data::MissionState::Zero;
    for (const content_test::ScreenShape& s : content_test::kShapes) {
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        world().LoadScene("WorldMap");
        Tick();
        content_test::ExpectButtonsClear(s.what, world().FindByName("ComingSoon"));
    }
}

}  // namespace
}  // namespace content
