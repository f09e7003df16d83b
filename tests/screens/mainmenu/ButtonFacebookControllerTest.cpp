/*
 * Checks the Facebook button of the main menu: a tap opens the app link at once, and the web page
 * follows half a second later unless the game lost focus in between. Links are read from the
 * fixture's opened list.
 */
#include "screens/mainmenu/ButtonFacebookController.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/MainMenuScene.h"

namespace screens_test {
namespace {

class ButtonFacebookControllerTest : public MetaSceneTest {
protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterMainMenuScene();
        Open("MainMenu");
    }
};

TEST_F(ButtonFacebookControllerTest, TheBrowserOpensHalfASecondLaterOnlyWhenNoAppTookTheFocus) {
    const std::string app = "fb://page/" + Constant::Link::FacebookId();
    struct Case {
        bool loseFocus;
        std::vector<std::string> links;
    } cases[] = {
        {false, {app, Constant::Link::FacebookPage()}},
        {true, {app}},
    };
    for (const Case& c : cases) {
        opened.clear();
        TapName("ButtonFacebook");
        ASSERT_EQ(opened, std::vector<std::string>{app}) << "the app link first";
        // The three waits put the checks at 0.4 and 0.6 seconds after the tap, on either side of
        // the half second.
        TickSeconds(0.2);
        if (c.loseFocus) {
            // Focus is back well before the delay ends, so even a short loss must cancel the web
            // page.
            world().BroadcastFocus(false);
            world().BroadcastFocus(true);
        }
        TickSeconds(0.2);
        EXPECT_EQ(opened.size(), 1u) << "not before half a second";
        TickSeconds(0.2);
        EXPECT_EQ(opened, c.links) << "lost focus: " << c.loseFocus;
    }
    EXPECT_EQ(Played("ui_click"), 2);
}

}  // namespace
}  // namespace screens_test
