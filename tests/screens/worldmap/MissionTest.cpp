/*
 * Checks how the world map draws the player's mission record and how a tap on a mission starts its
 * battle. Each test writes the states it needs into UserData, opens the scene, and then reads the
 * stars, padlocks, marks and flag from the mission buttons. The last test follows a tap through
 * the curtain to the Gameplay scene.
 */
#include "screens/worldmap/Mission.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/WorldMapScene.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"

namespace screens_test {
namespace {

using Data::MissionState;

class MissionTest : public MetaSceneTest {
protected:
    // The scene is only registered here; each test opens it after preparing the record, since the
    // buttons take their look from it.
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterWorldMapScene();
    }
    // Takes a zero-based id, so 0 finds "Mission1", and gives null when there is no such object.
    // Interactable() does not check for that, so it needs an id that exists.
    WorldMap::ButtonMissionController* Button(int id) {
        engine::GameObject* o = Find("Mission" + std::to_string(id + 1));
        return o ? o->GetComponent<WorldMap::ButtonMissionController>() : nullptr;
    }
    bool Interactable(int id) { return Button(id)->go().GetComponent<engine::ui::Button>()->interactable; }
    engine::GameObject* Flag() { return engine::World::Get().FindByName("flag"); }
};

TEST_F(MissionTest, OnAFirstRunOnlyMissionOneIsOpenWithNoStarsAndTheFlag) {
    Open("WorldMap");
    for (int id = 0; id < content::kWorldMapMissions; ++id) {
        // An assertion, because the lines after it use the button without a check.
        ASSERT_NE(Button(id), nullptr) << id;
        EXPECT_EQ(Interactable(id), id == 0) << id;
        EXPECT_EQ(Button(id)->padlock->activeSelf(), id != 0) << id;
        EXPECT_EQ(Button(id)->star->enabled(), id == 0) << id;
    }
    EXPECT_EQ(Button(0)->star->sprite, "worldmap/stars_0");
    EXPECT_FALSE(Button(0)->victory->enabled());
    // The flag marks the mission to play next by sharing its button's anchored position, here that
    // of mission 1.
    ASSERT_TRUE(Flag()->activeSelf());
    EXPECT_EQ(Flag()->GetComponent<engine::ui::RectTransform>()->anchoredPosition,
              Button(0)->go().GetComponent<engine::ui::RectTransform>()->anchoredPosition);
}

TEST_F(MissionTest, EachStateShowsItsStarsAndTheWonMarkOrTheBossMarker) {
    struct Case {
        int id;
        MissionState state;
        const char* stars;
        bool victory;
        bool boss;  // the marker shows; ids 7-9 end with a boss
    } cases[] = {
        {0, MissionState::ThreeStar, "worldmap/stars_3", true, false},
        {1, MissionState::OneStar, "worldmap/stars_1", true, false},
        {2, MissionState::TwoStar, "worldmap/stars_2", true, false},
        {6, MissionState::OneStar, "worldmap/stars_1", true, false},
        {7, MissionState::TwoStar, "worldmap/stars_2", false, true},
        {8, MissionState::Zero, "worldmap/stars_0", false, false},
    };
    auto& missions = Data::UserData::Instance().UserDataMission.Data;
    // The record is filled before the scene opens; ids 3 to 5 are not touched.
    for (const Case& c : cases)
        missions[static_cast<size_t>(c.id)] = c.state;
    Open("WorldMap");
    for (const Case& c : cases) {
        WorldMap::ButtonMissionController* b = Button(c.id);
        EXPECT_TRUE(Interactable(c.id)) << c.id;
        EXPECT_EQ(b->star->sprite, c.stars) << c.id;
        EXPECT_EQ(b->victory->enabled(), c.victory) << c.id;
        // Missions without a boss may have no marker object, so the pointer is tested before it is
        // used.
        EXPECT_EQ(b->boss && b->boss->activeSelf(), c.boss) << c.id;
    }
    // Locked boss missions keep their marker as a warning of what waits there.
    EXPECT_TRUE(Button(9)->boss->activeSelf());
    EXPECT_FALSE(Interactable(9));
    // Id 8 is the furthest open mission, so the flag stands there and not on the locked id 9.
    EXPECT_EQ(Flag()->GetComponent<engine::ui::RectTransform>()->anchoredPosition,
              Button(8)->go().GetComponent<engine::ui::RectTransform>()->anchoredPosition);
}

TEST_F(MissionTest, ATapOnAPlayableMissionClosesTheCurtainAtOnceAndLoadsTheBattleTwoSecondsLater) {
    auto& missions = Data::UserData::Instance().UserDataMission.Data;
    // One mission won and the next one open give two tappable buttons, so the test can see that
    // both are switched off.
    missions[0] = MissionState::TwoStar;
    missions[1] = MissionState::Zero;
    Open("WorldMap");
    int stops = 0;
    // Added before the tap, since the music is told to stop in the same call that closes the
    // curtain.
    ApplicationEvent::BackgroundMusic::Stop.AddListener([&stops] { ++stops; });

    TapName("Mission2");
    EXPECT_TRUE(Closing());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Played("ui_confirm"), 1);
    // The map id counts from zero, so "Mission2" stores 1.
    EXPECT_EQ(Data::GameData::Instance().MapId, 1);
    EXPECT_EQ(Data::GameData::Instance().CurrentWave, -1);
    EXPECT_FALSE(Interactable(0)) << "a second tap cannot start a second load";
    EXPECT_FALSE(Interactable(1));

    // 1.8 seconds is still short of the two-second wait; 0.4 more goes past it.
    TickSeconds(1.8);
    EXPECT_EQ(world().CurrentScene(), "WorldMap");
    TickSeconds(0.4);
    EXPECT_EQ(world().CurrentScene(), "Gameplay");
}

}  // namespace
}  // namespace screens_test
