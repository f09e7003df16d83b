/*
 * Checks the start button's sequence: a tap plays the confirm sound and the click clip, the end of
 * the clip closes the curtain, and the world map loads a second after that. The second test taps
 * again during the closing and expects no sound, clip or extra load.
 */
#include "screens/mainmenu/ButtonStartController.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/MainMenuScene.h"

namespace screens_test {
namespace {

class ButtonStartControllerTest : public MetaSceneTest {
protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterMainMenuScene();
        Open("MainMenu");
    }
};

TEST_F(ButtonStartControllerTest, TheClickClipEndsInTheCurtainAndTheWorldMapASecondLater) {
    EXPECT_FALSE(Closing()) << "the menu opens the curtain";
    TapName("ButtonStart");
    EXPECT_EQ(Played("ui_confirm"), 1);
    EXPECT_FALSE(Closing()) << "the clip plays first";
    TickSeconds(0.45);
    EXPECT_TRUE(Closing());
    // This is 1.35 seconds after the tap but less than a second after the curtain began to close;
    // 0.3 more passes that mark.
    TickSeconds(0.9);
    EXPECT_EQ(world().CurrentScene(), "MainMenu");
    TickSeconds(0.3);
    EXPECT_EQ(world().CurrentScene(), "WorldMap");
}

TEST_F(ButtonStartControllerTest, TapsAreIgnoredOnceTheCurtainIsClosing) {
    TapName("ButtonStart");
    TickSeconds(0.45);
    ASSERT_TRUE(Closing());
    engine::GameObject* start = Find("ButtonStart");
    auto* anim = start->GetComponent<engine::Animator>();
    TapName("ButtonStart");
    EXPECT_EQ(Played("ui_confirm"), 1);
    EXPECT_FALSE(anim->IsInState("click"));
    // One load only: the world map opens once and stays.
    TickSeconds(1.0);
    EXPECT_EQ(world().CurrentScene(), "WorldMap");
    TickSeconds(1.5);
    EXPECT_EQ(world().CurrentScene(), "WorldMap");
}

}  // namespace
}  // namespace screens_test
