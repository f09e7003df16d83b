/*
 * Loads the main menu at several screen shapes and leaves the judging of its buttons to the shared
 * layout helper.
 */
#include "content/MainMenuScene.h"

#include <gtest/gtest.h>

#include "ButtonLayout.h"
#include "foundation/ApplicationEvent.h"
#include "progress/UserData.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"

namespace content {
namespace {

class MainMenuSceneTest : public testing_support::EngineTest {
protected:
    // Screen size, listeners and user data are global and would otherwise carry over into later
    // tests.
    void TearDown() override {
        engine::Screen::width = 2048;
        engine::Screen::height = 1152;
        ApplicationEvent::ClearAllListeners();
        Data::UserData::ResetInstance();
        EngineTest::TearDown();
    }
    cktest::TempDataFolder data;
};

TEST_F(MainMenuSceneTest, OnEveryScreenShapeTheButtonsAreOnScreenLargeEnoughAndApart) {
    RegisterMainMenuScene();
    for (const content_test::ScreenShape& s : content_test::kShapes) {
        // The size is set before the scene loads, so the menu is built for this shape.
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        world().LoadScene("MainMenu");
        Tick();
        content_test::ExpectButtonsClear(s.what);
    }
}

}  // namespace
}  // namespace content
