/*
 * Builds the battle HUD without the rest of the scene and checks its layout, its wiring and when
 * the mission ribbon shows. The layout test sets a screen size, builds the HUD, then compares the
 * pieces' screen rects with the screen and with each other. The other tests drive the HUD through
 * the manager's setters or through the wave number in the game data. Screen size and game data are
 * global, so what a test changes is put back afterwards.
 */
#include "content/HudBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/gameplay/UIManager.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

class HudBuilderTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        engine::Screen::width = 2048;
        engine::Screen::height = 1152;
        EngineTest::TearDown();
    }
    // Gives an empty rect for a name that is not in the world, so a missing piece shows up as zero
    // width instead of a null access.
    static engine::Rect RectOf(const char* name) {
        engine::GameObject* o = engine::World::Get().FindByName(name);
        return o ? o->GetComponent<engine::ui::RectTransform>()->GetScreenRect() : engine::Rect{};
    }
    // The comparisons are strict, so rects that only share an edge do not overlap: x 0 to 10 and x
    // 10 to 20 fail on 10 < 10.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(HudBuilderTest, PiecesStayApartOnScreenAndButtonsAreLargeEnoughToTouch) {
    struct Shape {
        const char* what;
        int w, h;
    };
    const Shape shapes[] = {
        {"4:3", 1600, 1200}, {"16:9", 1920, 1080}, {"21:9", 2520, 1080}, {"small 16:9", 960, 540}};
    // The bonus that floats up is included where it shows, above the start button.
    // The next wave's preview at its widest, every kind slot in use.
    const char* pieces[] = {"panelStats",      "panelMission", "buttonPause",  "buttonSpeed",
                            "buttonStartWave", "goldBonus",    "nextWavePanel"};
    const char* buttons[] = {"buttonPause", "buttonSpeed", "buttonStartWave"};
    for (const Shape& s : shapes) {
        // Starts from an empty world so FindByName cannot return a piece built for the previous
        // shape. The screen size is set before the build so the HUD is laid out for it.
        engine::World::Reset();
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        BuildBattleHud();
        // The width comes to 36 + 896 = 932 canvas units.
        engine::World::Get()
            .FindByName("nextWavePanel")
            ->GetComponent<engine::ui::RectTransform>()
            ->sizeDelta.x = 2 * 18 + 8 * 112;
        const engine::Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        std::vector<engine::Rect> rects;
        for (const char* p : pieces) {
            engine::Rect r = RectOf(p);
            // Stops here for a missing piece, whose empty rect would make the overlap check below
            // meaningless.
            ASSERT_GT(r.w, 0) << s.what << " " << p;
            EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.w, r.y + r.h}))
                << s.what << " " << p;
            rects.push_back(r);
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a piece with itself.
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j]))
                    << s.what << ": " << pieces[i] << " and " << pieces[j];
        }
        // Screen rects are in pixels; dividing by the scale turns them into canvas units, so one
        // limit of 110 serves small and large screens alike. At a scale of 0.5, a button 55 pixels
        // wide just passes.
        const float perUnit = engine::ui::Canvas::ScaleFactor();
        for (const char* b : buttons) {
            engine::Rect r = RectOf(b);
            EXPECT_GE(r.w / perUnit, 110) << s.what << " " << b;
            EXPECT_GE(r.h / perUnit, 110) << s.what << " " << b;
        }
    }
}

TEST_F(HudBuilderTest, TheManagerIsWiredToItsTextsAndTheStartButton) {
    Gameplay::UIManager* hud = BuildBattleHud();
    hud->SetTextMissionName(2);
    hud->SetTextWaveStatus(1, 6);
    hud->SetHealthStatus(20, 20);
    hud->SetCrystal(300);
    EXPECT_EQ(hud->textMissionName->text, "Mission 2");
    EXPECT_EQ(hud->textWaveStatus->text, "Wave 1/6");
    EXPECT_EQ(hud->textHealthStatus->text, "20");
    EXPECT_EQ(hud->textCrystal->text, "300");
    EXPECT_EQ(hud->buttonStartWave.Get(), engine::World::Get().FindByName("buttonStartWave"));
    EXPECT_EQ(Gameplay::UIManager::Instance(), hud);
}

}  // namespace
}  // namespace content

namespace content {
namespace {

TEST_F(HudBuilderTest, TheMissionRibbonStepsAsideOnceTheFirstWaveStarts) {
    BuildBattleHud();
    engine::GameObject* ribbon = engine::World::Get().FindByName("panelMission");
    ASSERT_NE(ribbon, nullptr);
    struct Case {
        int wave;
        bool shown;
    };
    // Before the first wave, during waves, then back after a restart.
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{3, false}, Case{-1, true}}) {
        // The ribbon follows the wave number only when a frame runs, hence the Tick before
        // looking.
        Data::GameData::Instance().CurrentWave = c.wave;
        Tick();
        EXPECT_EQ(ribbon->activeSelf(), c.shown) << c.wave;
    }
    // This fixture's own TearDown leaves the game data alone, so the changed wave number is
    // cleared here.
    Data::GameData::ResetInstance();
}

}  // namespace
}  // namespace content
