/*
 * Checks that the rate button opens the store page with a click, and that a tap does neither while
 * the curtain is closing.
 */
#include "screens/mainmenu/ButtonRateController.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/MainMenuScene.h"

namespace screens_test {
namespace {

class ButtonRateControllerTest : public MetaSceneTest {
protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterMainMenuScene();
        Open("MainMenu");
    }
};

TEST_F(ButtonRateControllerTest, OpensTheStorePageUnlessTheCurtainIsClosing) {
    TapName("ButtonRate");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], Constant::Link::Rate());
    EXPECT_EQ(Played("ui_click"), 1);

    // Closed by hand, without a scene change; both counts must then stay at 1.
    ChangeSceneEffect::Instance()->CloseCloud();
    TapName("ButtonRate");
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(Played("ui_click"), 1);
}

}  // namespace
}  // namespace screens_test
