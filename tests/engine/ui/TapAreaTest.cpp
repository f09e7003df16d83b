/*
 * Checks that a press and release on a world-space tap area clicks it, and which receiver wins
 * when areas or widgets overlap. Each area carries a recorder component that appends its object's
 * name to the fixture's list, so a test reads both which areas were clicked and in what order. The
 * fixture's camera maps one unit to 100 px.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TapArea.h"

namespace engine::ui {
namespace {

// Lets recorders reach the running test's list, since AddComponent makes them without arguments.
// It is null outside SetUp and TearDown, so a click may only arrive between them.
std::vector<std::string>* gTapped = nullptr;

class TapRecorder : public ComponentT<TapRecorder> {
    CK_METHODS(TapRecorder, Component, CK_METHOD(TapRecorder, OnMouseClick))
public:
    CK_CLASS_NAME(TapRecorder);
    void OnMouseClick() { gTapped->push_back(go().name); }
};

class TapAreaTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gTapped = &tapped;
        world().CreateObject("camera")->AddComponent<Camera>();  // 100 px per unit, centred on 0
    }
    void TearDown() override {
        UiTest::TearDown();
        gTapped = nullptr;
    }
    TapArea* Area(const std::string& name, Vec3 pos, float radius) {
        GameObject* o = world().CreateObject(name);
        o->localPosition = pos;
        auto* a = o->AddComponent<TapArea>();
        a->radius = radius;
        o->AddComponent<TapRecorder>();
        return a;
    }
    std::vector<std::string> tapped;
};

TEST_F(TapAreaTest, PressAndReleaseOnTheAreaClickIt) {
    TapArea* box = Area("box", {3, 0, 0}, 0);
    box->shape = TapShape::Box;
    box->size = {2, 1};
    Area("point", {0, 0, 0}, 0.5f);
    // In pixels the circle has radius 50 and the tap is about 36 from its centre. The box is
    // centred at x 1324 and reaches 100 sideways and 45 is within its 50 up and down.
    Tap({1024 + 30, 576 - 20});   // inside the circle
    Tap({1024 + 340, 576 + 45});  // inside the box, off its centre
    Tap({1024 + 60, 576});        // outside both
    Press({1024, 576});
    // This is the centre of the box, so a release over another area clicks neither of the two.
    Release({1024 + 300, 576});  // released elsewhere
    EXPECT_EQ(tapped, (std::vector<std::string>{"point", "box"}));
}

TEST_F(TapAreaTest, AWidgetUnderThePressTakesThePointer) {
    Area("point", {0, 0, 0}, 1);
    Canvas* canvas = Overlay("hud");
    GameObject* panel = ImageWidget(&canvas->go(), "panel", {0, 0}, {100, 100});
    Press({1024, 576});
    EXPECT_TRUE(EventSystem::IsPointerOverWidget());
    Release({1024, 576});
    EXPECT_TRUE(tapped.empty());
    // The widget gone, the same tap reaches the area; a release onto a widget still counts.
    panel->SetActive(false);
    Press({1024, 576});
    EXPECT_FALSE(EventSystem::IsPointerOverWidget());
    // The receiver is settled at the press: the panel is back under the pointer before the
    // release, yet the area is clicked.
    panel->SetActive(true);
    Release({1024, 576});
    EXPECT_EQ(tapped, (std::vector<std::string>{"point"}));
}

TEST_F(TapAreaTest, OverlappingAreasGoToTheOneInFront) {
    Area("back", {0, 0, 0.5f}, 1);
    Area("front", {0, 0, -0.2f}, 1);
    Area("frontLater", {0.5f, 0, -0.2f}, 1);  // same z, made later
    Tap({1024, 576});
    // 90 px is within the 100 px radius of back and front, but 140 px from the centre of
    // frontLater; of the two left, the lower z wins.
    Tap({1024 - 90, 576});  // outside frontLater, inside the others
    EXPECT_EQ(tapped, (std::vector<std::string>{"frontLater", "front"}));
}

}  // namespace
}  // namespace engine::ui
