/*
 * Checks when the world map's settings panel closes. A tap on its button opens it, a release
 * inside keeps it open, and a release outside or a second tap on the button closes it.
 */
#include "screens/worldmap/SettingController.h"

#include <gtest/gtest.h>

#include "../MetaSceneFixture.h"
#include "content/WorldMapScene.h"
#include "screens/worldmap/UIManager.h"

namespace screens_test {
namespace {

class SettingControllerTest : public MetaSceneTest {
protected:
    void SetUp() override {
        MetaSceneTest::SetUp();
        content::RegisterWorldMapScene();
        Open("WorldMap");
    }
};

TEST_F(SettingControllerTest, AReleaseInsideKeepsItOpenAndOneOutsideClosesIt) {
    WorldMap::SettingController* setting = WorldMap::UIManager::Existing()->setting.Get();
    TapName("ButtonSetting");
    ASSERT_TRUE(setting->IsShow()) << "the tap that opens it does not close it";
    EXPECT_EQ(Played("ui_click"), 1);
    TickSeconds(0.4);  // eased in

    // Read after the panel has eased in, so the tap points below are worked out from its resting
    // place.
    const engine::Rect r = setting->go().GetComponent<engine::ui::RectTransform>()->GetScreenRect();
    TapAt({r.x + 20, r.y + r.h - 20});
    EXPECT_TRUE(setting->IsShow());
    EXPECT_TRUE(setting->go().activeSelf());

    // 200 pixels beyond the right edge, level with the panel's middle.
    TapAt({r.x + r.w + 200, r.y + r.h / 2});
    EXPECT_FALSE(setting->IsShow());
    EXPECT_FALSE(setting->go().activeSelf());

    TapName("ButtonSetting");
    EXPECT_TRUE(setting->IsShow());
    // The tap must count once: if the release closed the panel and the button then opened it
    // again, it would end up shown.
    TapName("ButtonSetting");
    EXPECT_FALSE(setting->IsShow()) << "its button closes it too";
}

}  // namespace
}  // namespace screens_test
