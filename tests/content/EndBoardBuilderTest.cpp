/*
 * Builds the end-of-game board at three screen shapes, opens it in its winning state and measures
 * where the banner and buttons land. Each round resets the world and sets the screen size before
 * it creates the canvas, then lets a second pass so that the animation has moved the parts. Sizes
 * are compared in reference units, positions in screen pixels.
 */
#include "content/EndBoardBuilder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/gameplay/EndGameBoard.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

class EndBoardBuilderTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // The screen size is static and outlasts the world, so without this later tests would run
        // at the last shape, 2560 by 1080.
        engine::Screen::width = 2048;
        engine::Screen::height = 1152;
        EngineTest::TearDown();
    }
    static engine::Rect RectOf(const engine::GameObject& root, const char* path) {
        // An unknown path gives an empty rectangle, so a missing part fails the size checks
        // instead of dereferencing null.
        engine::GameObject* o = root.Find(path);
        return o ? o->GetComponent<engine::ui::RectTransform>()->GetScreenRect() : engine::Rect{};
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict, so rectangles that only touch do not overlap: one ending at
        // 110 and one starting at 110 are apart.
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
};

TEST_F(EndBoardBuilderTest, TheOpenBoardFitsEveryScreenWithFingerSizedButtonsApart) {
    struct Shape {
        const char* what;
        int w, h;
    };
    const Shape shapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}};
    const char* buttons[] = {"panel/ButtonHome", "panel/ButtonReplay", "panel/ButtonShop", "panel/ButtonRate",
                             "panel/ButtonNext"};
    for (const Shape& s : shapes) {
        engine::World::Reset();
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        engine::GameObject* canvas = engine::World::Get().CreateObject("PopupCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
        Gameplay::EndGameBoard* board = BuildEndBoard(canvas);
        board->Show();
        board->ShowOutcome(true);
        board->myAnim->Play("win");
        TickSeconds(1);

        const engine::Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        const engine::Rect banner = RectOf(board->go(), "panel/bannerVictory");
        ASSERT_GT(banner.w, 0) << s.what;
        EXPECT_TRUE(screen.Contains({banner.x, banner.y})) << s.what << ": the banner stays on the screen";
        // Clear of the mission ribbon along the top of the head-up display.
        EXPECT_GE(banner.y / engine::ui::Canvas::ScaleFactor(), 130) << s.what;
        // Dividing by the scale factor turns pixels into reference units: at a factor of 0.5, a
        // button 60 pixels wide counts as 120.
        const float perUnit = engine::ui::Canvas::ScaleFactor();
        std::vector<engine::Rect> rects;
        for (const char* b : buttons) {
            engine::Rect r = RectOf(board->go(), b);
            EXPECT_GE(r.w / perUnit, 110) << s.what << " " << b;
            EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.w, r.y + r.h}))
                << s.what << " " << b;
            // Comparing with the earlier buttons only still covers each pair once, ten pairs for
            // five buttons.
            for (const engine::Rect& other : rects)
                EXPECT_FALSE(Overlap(r, other)) << s.what << " " << b;
            rects.push_back(r);
        }
    }
}

}  // namespace
}  // namespace content
