/*
 * Checks how anchors, pivots, sizes and scales turn into screen rectangles, for overlay and
 * world-space canvases, and the way back from a screen point to a position. Layout values have y
 * growing upwards, while screen rectangles give their top left corner with y growing downwards.
 * The expected numbers assume a 2048 × 1152 reference, at which one overlay unit is one pixel.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Camera.h"

namespace engine::ui {
namespace {

class RectTransformTest : public UiTest {};

// Compares within a hundredth of a pixel, as scaling leaves small float errors; `what` names the
// failing case.
void ExpectRect(const Rect& r, const Rect& want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01f) << what;
    EXPECT_NEAR(r.y, want.y, 0.01f) << what;
    EXPECT_NEAR(r.w, want.w, 0.01f) << what;
    EXPECT_NEAR(r.h, want.h, 0.01f) << what;
}

TEST_F(RectTransformTest, AnchorsAndPivotsGiveScreenRectsAtEachScreenSize) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        int screenW, screenH;
        Rect want;
    };
    // Example, bottom bar at 1024 × 768: the scale is 1024 / 2048 = 0.5, so the canvas is 2048
    // units wide. The anchors span that width and sizeDelta takes 100 off, giving 1948 units or
    // 974 px, with 25 px left at each side. The bar ends 10 units (5 px) above the bottom and is
    // 75 px high, so its top is 768 - 5 - 75 = 688.
    const Case cases[] = {
        {"centred, 16:9",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         2048,
         1152,
         {924, 526, 200, 100}},
        // 4:3 scales by 0.5 and the canvas grows taller than the reference.
        {"centred, 4:3",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         1024,
         768,
         {462, 359, 100, 50}},
        {"top right, 16:9", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 120}, 2048, 1152, {1728, 20, 300, 120}},
        {"top right, 4:3", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 120}, 1024, 768, {864, 10, 150, 60}},
        // 21:9 keeps the scale and the corner follows the wider screen.
        {"top right, 21:9", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 120}, 2688, 1152, {2368, 20, 300, 120}},
        {"top left, 21:9", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {100, 100}, 2688, 1152, {20, 20, 100, 100}},
        {"bottom bar, 16:9",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 10},
         {-100, 150},
         2048,
         1152,
         {50, 992, 1948, 150}},
        {"bottom bar, 4:3", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-100, 150}, 1024, 768, {25, 688, 974, 75}},
    };
    for (const Case& c : cases) {
        // The screen size is set before the canvas is made, and the canvas is destroyed at the end
        // of the round, so each case lays out on its own canvas.
        SetScreen(c.screenW, c.screenH);
        Canvas* canvas = Overlay("canvas");
        auto* rt = world().CreateObject("w", &canvas->go())->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        ExpectRect(rt->GetScreenRect(), c.want, c.what);
        world().Destroy(&canvas->go());
    }
}

TEST_F(RectTransformTest, ObjectScaleScalesTheRectangleAndItsChildrenAboutThePivot) {
    Canvas* canvas = Overlay("canvas");
    GameObject* panel = Widget(&canvas->go(), "panel", {0, 0}, {400, 400});
    panel->localScale = {0.5f, 0.5f, 1};
    auto* corner = Widget(panel, "corner", {0, 0}, {100, 100})->GetComponent<RectTransform>();
    // Anchor and pivot both at the top right pin the child to the panel's corner (1124, 476). Its
    // 100 units shrink to 50 px through the panel's scale, so its left edge is at 1124 - 50 =
    // 1074.
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};
    ExpectRect(panel->GetComponent<RectTransform>()->GetScreenRect(), {924, 476, 200, 200}, "panel");
    ExpectRect(corner->GetScreenRect(), {1074, 476, 50, 50}, "corner");
    // An object without a RectTransform fills its parent.
    GameObject* plain = world().CreateObject("plain", panel);
    ExpectRect(RectTransform::LayoutOf(*plain)->ScreenRect(), {924, 476, 200, 200}, "plain");
}

TEST_F(RectTransformTest, WorldSpaceCanvasIsPlacedByItsObjectThroughTheMainCamera) {
    world().CreateObject("camera")->AddComponent<Camera>();  // 100 px per unit, centred on 0
    GameObject* holder = world().CreateObject("point");
    holder->localPosition = {2, 1, 0};
    auto* canvas = world().CreateObject("canvas", holder)->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->size = {200, 100};
    auto* fill = world().CreateObject("bar", &canvas->go())->AddComponent<RectTransform>();
    fill->Stretch();
    // The holder at (2, 1) lands on pixel (1024 + 200, 576 - 100) = (1224, 476), and the 200 × 100
    // canvas is centred there. Halving the holder's scale then shrinks the rectangle about that
    // same point.
    ExpectRect(fill->GetScreenRect(), {1124, 426, 200, 100}, "world canvas");
    holder->localScale = {0.5f, 0.5f, 1};
    ExpectRect(fill->GetScreenRect(), {1174, 451, 100, 50}, "scaled holder");
}

TEST_F(RectTransformTest, SetScreenPositionPutsThePivotOnTheScreenPoint) {
    SetScreen(1024, 768);
    Canvas* canvas = Overlay("canvas");
    GameObject* panel = Widget(&canvas->go(), "panel", {100, 50}, {400, 400});
    panel->localScale = {2, 2, 1};
    auto* board = Widget(panel, "board", {0, 0}, {100, 60})->GetComponent<RectTransform>();
    board->anchorMin = board->anchorMax = {0, 1};
    board->pivot = {0, 0.5f};
    // The call has to undo the canvas scale of 0.5, the panel's offset and scale of 2, and the
    // board's own anchor. The panel's top left corner is at (362, 159), so the pivot must end up
    // 62 px left of it and 41 px below.
    board->SetScreenPosition({300, 200});
    EXPECT_NEAR(board->GetScreenPosition().x, 300, 0.01f);
    EXPECT_NEAR(board->GetScreenPosition().y, 200, 0.01f);
}

}  // namespace
}  // namespace engine::ui
