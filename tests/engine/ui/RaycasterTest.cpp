/*
 * Checks which widgets lie under a screen point and in what order, and the point-in-rectangle test
 * for a single widget. The order is read as a list of object names, topmost first, from one scene
 * that mixes overlay canvases, a world-space canvas, nested widgets and widgets that must be left
 * out. Points are screen pixels with y growing downwards, and the default screen has its centre at
 * (1024, 576).
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Camera.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

class RaycasterTest : public UiTest {
protected:
    std::vector<std::string> NamesAt(Vec2 p) {
        std::vector<std::string> names;
        for (const RaycastResult& r : RaycastAll(p))
            names.push_back(r.gameObject->name);
        return names;
    }
};

TEST_F(RaycasterTest, ListsWidgetsTopmostFirst) {
    world().CreateObject("camera")->AddComponent<Camera>();
    auto* worldCanvas = world().CreateObject("worldCanvas")->AddComponent<Canvas>();
    worldCanvas->renderMode = RenderMode::WorldSpace;
    worldCanvas->size = {400, 400};
    ImageWidget(&worldCanvas->go(), "worldImage", {0, 0}, {400, 400});

    Canvas* high = Overlay("high", 5);  // made first, but its order puts it on top
    ImageWidget(&high->go(), "top", {0, 0}, {50, 50});
    Canvas* a = Overlay("a", 0);
    GameObject* panel = ImageWidget(&a->go(), "panel", {0, 0}, {800, 600});
    int clicks = 0;
    ButtonWidget(panel, "button", {0, 0}, {200, 100}, &clicks);
    ImageWidget(&a->go(), "later", {0, 0}, {100, 100});
    // Not listed: a text (not a raycast target by default), an image that opts out, an inactive one.
    Widget(&a->go(), "label", {0, 0}, {300, 300})->AddComponent<Text>();
    ImageWidget(&a->go(), "passThrough", {0, 0}, {300, 300})->GetComponent<Image>()->raycastTarget = false;
    ImageWidget(&a->go(), "hidden", {0, 0}, {300, 300})->SetActive(false);
    Canvas* sameOrder = Overlay("sameOrder", 0);  // equal order: the later canvas is on top
    ImageWidget(&sameOrder->go(), "c", {0, 0}, {60, 60});

    // Canvas order decides first (top at 5, then c over a's widgets), then within a canvas the
    // later sibling (later over panel) and the child over its parent (button over panel). The
    // world-space image comes after the overlays although it was made first.
    EXPECT_EQ(NamesAt({1024, 576}),
              (std::vector<std::string>{"top", "c", "later", "button", "panel", "worldImage"}));
    // 150 px right of centre is past the half widths of top (25), c (30), later (50) and button
    // (100), but within panel (400) and worldImage (200).
    EXPECT_EQ(NamesAt({1024 + 150, 576}), (std::vector<std::string>{"panel", "worldImage"}));
    EXPECT_TRUE(NamesAt({10, 10}).empty());
}

TEST_F(RaycasterTest, RectangleHitTestIncludesEdgesAndEmptyRectanglesHoldNothing) {
    Canvas* canvas = Overlay("canvas");
    auto* rt = Widget(&canvas->go(), "w", {0, 0}, {200, 100})
                   ->GetComponent<RectTransform>();  // 924..1124 × 526..626
    struct Case {
        Vec2 point;
        bool inside;
    };
    // The first point is the centre, the next two are opposite corners that count as inside, and
    // the last two lie one pixel beyond the left and bottom edges.
    const Case cases[] = {{{1024, 576}, true},
                          {{924, 526}, true},
                          {{1124, 626}, true},
                          {{923, 576}, false},
                          {{1024, 627}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RectangleContainsScreenPoint(*rt, c.point), c.inside) << c.point.x << "," << c.point.y;
    // The point tested is the very centre, so only the empty size can make it miss.
    rt->sizeDelta = {0, 0};
    EXPECT_FALSE(RectangleContainsScreenPoint(*rt, {1024, 576}));
}

}  // namespace
}  // namespace engine::ui
