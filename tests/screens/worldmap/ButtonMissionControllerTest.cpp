/*
 * Checks that missions 11 to 20 show the coming soon popup on the world map in place of loading a
 * battle. One test opens and dismisses the popup for each of the ten, then confirms that the scene
 * never changed.
 */
#include "screens/worldmap/ButtonMissionController.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/WorldMapScene.h"
#include "screens/ComingSoonPopup.h"

namespace screens_test {
namespace {

class ButtonMissionControllerTest : public MetaSceneTest {
protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterWorldMapScene();
    }
};

TEST_F(ButtonMissionControllerTest, MissionsElevenToTwentyAnswerComingSoonAndLoadNothing) {
    auto& missions = Data::UserData::Instance().UserDataMission.Data;
    // Set before the scene opens, so that the later missions are unlocked and their buttons take a
    // tap.
    for (auto& m : missions)
        m = Data::MissionState::OneStar;
    Open("WorldMap");
    auto* popup = Find("ComingSoon")->GetComponent<ComingSoonPopup>();
    const engine::Rect parked = popup->go().GetComponent<engine::ui::RectTransform>()->GetScreenRect();
    EXPECT_LT(parked.y + parked.h, 0) << "out of view until asked";

    // Ids count from zero while the object names count from one: id 10 is "Mission11" and id 19 is
    // "Mission20".
    for (int id = 10; id < 20; ++id) {
        TapName("Mission" + std::to_string(id + 1));
        EXPECT_TRUE(popup->IsShown()) << id;
        // Gives the popup time to move in; its rectangle must then cover the middle of the screen.
        TickSeconds(0.5);
        const engine::Rect shown = popup->go().GetComponent<engine::ui::RectTransform>()->GetScreenRect();
        EXPECT_TRUE(shown.Contains({engine::Screen::width / 2.0f, engine::Screen::height / 2.0f})) << id;
        EXPECT_FALSE(Closing()) << id;

        TapName("ComingSoon/ButtonOK");
        EXPECT_FALSE(popup->IsShown()) << id;
        TickSeconds(0.5);
    }
    EXPECT_EQ(world().CurrentScene(), "WorldMap");
    // One confirm sound for each of the ten mission taps; the OK button adds none.
    EXPECT_EQ(Played("ui_confirm"), 10);
    EXPECT_TRUE(Find("Mission11")->GetComponent<engine::ui::Button>()->interactable);
}

}  // namespace
}  // namespace screens_test
