/*
 * Checks the lookup of widgets and tap areas by name, with an optional path of ancestors before
 * the name, and the screen centre it reports. One scene holds two popups that each contain a
 * "Close" button, so the path is what tells them apart. Switching one popup off afterwards shows
 * that the lookup then passes to the other.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Camera.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/WidgetFinder.h"

namespace engine::ui {
namespace {

class WidgetFinderTest : public UiTest {};

TEST_F(WidgetFinderTest, FindsWidgetsAndTapAreasByNameWithAPopupPrefix) {
    world().CreateObject("camera")->AddComponent<Camera>();
    Canvas* canvas = Overlay("canvas");
    int clicks = 0;
    ButtonWidget(&canvas->go(), "Play", {100, 0}, {200, 100}, &clicks);
    GameObject* pause = Widget(&canvas->go(), "PausePopup", {0, 0}, {800, 600});
    ButtonWidget(Widget(pause, "Frame", {0, 0}, {800, 600}), "Close", {-300, 200}, {100, 100}, &clicks);
    GameObject* shop = Widget(&canvas->go(), "ShopPopup", {0, 0}, {800, 600});
    ButtonWidget(shop, "Close", {300, 200}, {100, 100}, &clicks);
    GameObject* point = world().CreateObject("tower_point_3");
    point->localPosition = {-2, 1, 0};
    point->AddComponent<TapArea>();
    // Has a name but neither a RectTransform nor a TapArea, so the lookup must not return it.
    world().CreateObject("NotAWidget");

    struct Case {
        const char* name;
        std::optional<Vec2> want;
    };
    // "PausePopup/Close" matches although "Frame" lies between the two, so a prefix may be any
    // ancestor, not just the parent. "ShopPopup/Play" finds nothing because Play is outside that
    // popup.
    const Case cases[] = {
        {"Play", Vec2(1124, 576)},
        {"tower_point_3", Vec2(824, 476)},
        {"Close", Vec2(724, 376)},  // the first made
        {"PausePopup/Close", Vec2(724, 376)},
        {"ShopPopup/Close", Vec2(1324, 376)},
        {"PausePopup/Frame/Close", Vec2(724, 376)},
        {"ShopPopup/Play", std::nullopt},
        {"Missing/Close", std::nullopt},
        {"NotAWidget", std::nullopt},
    };
    for (const Case& c : cases) {
        auto found = FindWidgetByName(c.name);
        // Stops the test on a mismatch, so that past the `continue` both optionals hold a value.
        ASSERT_EQ(found.has_value(), c.want.has_value()) << c.name;
        if (!found) continue;
        EXPECT_NEAR(found->screenCenter.x, c.want->x, 0.01f) << c.name;
        EXPECT_NEAR(found->screenCenter.y, c.want->y, 0.01f) << c.name;
    }
    // Only active objects count.
    pause->SetActive(false);
    EXPECT_FALSE(FindWidgetByName("PausePopup/Close"));
    EXPECT_EQ(FindWidgetByName("Close")->object->Parent(), shop);
}

}  // namespace
}  // namespace engine::ui
