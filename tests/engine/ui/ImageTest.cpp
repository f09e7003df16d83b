/*
 * Checks how Image takes its size from a sprite and how its fill amount moves over time. The
 * fixture writes a 96 × 64 picture into a temporary overlay before each test and clears the sprite
 * cache both after writing it and after removing it, so a sprite loaded under one set of files is
 * not served under another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/MotionSystem.h"
#include "engine/Resources.h"
#include "engine/Sprites.h"
#include "support/TempOverlay.h"

namespace engine::ui {
namespace {

class ImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        overlay = std::make_unique<cktest::TempOverlay>();
        overlay->Write("Sprites/ui/coin.svg",
                       "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" "
                       "height=\"64\">"
                       "<circle cx=\"48\" cy=\"32\" r=\"30\"/></svg>");
        Sprites::ClearCache();
    }
    void TearDown() override {
        overlay.reset();
        Sprites::ClearCache();
        UiTest::TearDown();
    }
    std::unique_ptr<cktest::TempOverlay> overlay;
};

TEST_F(ImageTest, SetNativeSizeTakesTheSpritesPixelSize) {
    Canvas* canvas = Overlay("canvas");
    auto* rt = Widget(&canvas->go(), "icon", {0, 0}, {10, 10})->GetComponent<RectTransform>();
    rt->anchorMax = {1, 1};  // stretched on one side: native size collapses the anchors
    auto* image = rt->go().AddComponent<Image>();
    image->sprite = "ui/coin";
    EXPECT_TRUE(image->SetNativeSize());
    EXPECT_EQ(rt->sizeDelta, Vec2(96, 64));
    // With the anchors still apart, RectSize would add the parent's stretch to sizeDelta, so equal
    // values show that the anchors were brought together.
    EXPECT_EQ(rt->RectSize(), Vec2(96, 64));

    image->sprite = "ui/missing";
    EXPECT_FALSE(image->SetNativeSize());
    EXPECT_EQ(rt->sizeDelta, Vec2(96, 64));
}

TEST_F(ImageTest, FillMotionsDriveTheFillAmount) {
    auto* image = world().CreateObject("bar")->AddComponent<Image>();
    image->fillAmount = 0;
    Motions().Fill(image, 1.0f, 0.5f);
    // Half of the 0.5 s motion has run here, so the value lies strictly between the ends; the next
    // 0.5 s brings the total to 0.75 s, past the end.
    TickSeconds(0.25);
    EXPECT_GT(image->fillAmount, 0.0f);
    EXPECT_LT(image->fillAmount, 1.0f);
    TickSeconds(0.5);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
    // SetFill clamps: 1.5 is kept as 1.
    image->SetFill(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);
}

}  // namespace
}  // namespace engine::ui
