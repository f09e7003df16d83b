/*
 * Opens the upgrade popup on three screen shapes and checks that its buttons are large enough, lie
 * on the screen and do not overlap. Each shape starts from an empty world with the screen size set
 * before the canvas and popup are built. The clock then runs for a second before anything is
 * measured.
 */
#include "content/UpgradeScreenBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/ScreensFixture.h"
#include "screens/worldmap/upgrade/UpgradeController.h"
#include "support/TempDataFolder.h"

namespace content {
namespace {

class UpgradeScreenBuilderTest : public screens_test::ScreensTest {
protected:
    cktest::TempDataFolder folder;
};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(UpgradeScreenBuilderTest, TheOpenScreenFitsEveryShapeWithFingerSizedButtonsApart) {
    struct Shape {
        const char* what;
        int w, h;
    };
    const Shape shapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}};
    std::vector<std::string> buttons = {"panel/ButtonBuy", "panel/ButtonReset", "panel/ButtonBack"};
    // Four rows of five items join the three panel buttons, which makes 23 names to find.
    for (int t = 0; t < 4; ++t)
        for (int l = 0; l < 5; ++l)
            buttons.push_back("ButtonItem" + std::to_string(t) + "_" + std::to_string(l));
    for (const Shape& s : shapes) {
        engine::World::Reset();
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        engine::GameObject* c = world().CreateObject("canvas");
        c->AddComponent<engine::ui::Canvas>();
        c->AddComponent<engine::ui::RectTransform>();
        WorldMap::UpgradeController* screen = BuildUpgradePopup(c);
        screen->Show();
        TickSeconds(1);
        const engine::Rect view{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        const float perUnit = engine::ui::Canvas::ScaleFactor();
        std::vector<engine::Rect> rects;
        for (const std::string& b : buttons) {
            // Cuts the name after its last slash, so "panel/ButtonBuy" is searched as "ButtonBuy".
            // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole
            // name.
            engine::GameObject* o = screen->go().FindDeep(b.substr(b.rfind('/') + 1));
            ASSERT_NE(o, nullptr) << b;
            const engine::Rect r = o->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
            EXPECT_GE(std::min(r.w, r.h) / perUnit, 110) << s.what << " " << b;
            // The rectangle is upright, so two opposite corners inside the view put all of it
            // inside.
            EXPECT_TRUE(view.Contains({r.x, r.y}) && view.Contains({r.x + r.w, r.y + r.h}))
                << s.what << " " << b;
            // Rectangles are stored in the order of the names, so index i also names the earlier
            // button in the message.
            for (size_t i = 0; i < rects.size(); ++i)
                EXPECT_FALSE(Overlap(r, rects[i])) << s.what << " " << b << " over " << buttons[i];
            rects.push_back(r);
        }
    }
    // The screen size is static and outlives this test, so it is put back to 2048 by 1152 for
    // whatever runs next.
    engine::Screen::width = 2048;
    engine::Screen::height = 1152;
}

}  // namespace
}  // namespace content
