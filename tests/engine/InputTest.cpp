/*
 * Checks the input state that game code reads once per tick, and the camera's conversion between
 * screen and world. Raw events are queued first, BeginTick then turns them into the state for that
 * tick, and the getters read it. The state is static and shared by all tests, so it is reset
 * before and after each one that feeds events.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class InputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(InputTest, PressAndReleaseInOneTickAreSeenInTwoTicks) {
    // Both events arrive before a single BeginTick. The release is held back until the next one,
    // so a quick tap still reads as pressed for one tick instead of vanishing.
    Input::PointerDown({10, 20});
    Input::PointerUp({10, 20});
    Input::BeginTick();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    Input::BeginTick();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_FALSE(Input::GetMouseButton());
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(10, 20));
    Input::BeginTick();
    EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST_F(InputTest, TouchesTrackPhaseAndMovement) {
    Input::TouchEvent(1, TouchPhase::Began, {100, 100});
    Input::TouchEvent(2, TouchPhase::Began, {200, 100});
    Input::BeginTick();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Only finger 1 reports in this tick. Its delta is 90 - 100 = -10, and finger 2, having no
    // event, reads Stationary.
    Input::TouchEvent(1, TouchPhase::Moved, {90, 100});
    Input::BeginTick();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(-10, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    // A lifted finger stays listed for one tick with phase Ended, so readers can react to it, and
    // drops out of the count at the following BeginTick.
    Input::TouchEvent(2, TouchPhase::Ended, {200, 100});
    Input::BeginTick();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::BeginTick();
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, BackKeyAndWheelLastOneTick) {
    Input::BackKey();
    Input::Wheel(2);
    Input::BeginTick();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    EXPECT_EQ(Input::mouseScrollDelta(), 2);
    Input::BeginTick();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    EXPECT_EQ(Input::mouseScrollDelta(), 0);
}

TEST_F(InputTest, CameraConvertsBetweenScreenAndWorld) {
    GameObject* o = world().CreateObject("cam");
    o->localPosition = {3, 1, -10};
    auto* cam = o->AddComponent<Camera>();
    // This is half the visible height in world units. With the camera at y = 1, the top edge of
    // the screen lies at 1 + 5.76 = 6.76, and screen y = 0 is that top edge.
    cam->orthographicSize = 5.76f;
    EXPECT_EQ(Camera::main(), cam);
    Vec3 centre = cam->ScreenToWorldPoint({Screen::width / 2.0f, Screen::height / 2.0f});
    EXPECT_NEAR(centre.x, 3, 1e-4);
    EXPECT_NEAR(centre.y, 1, 1e-4);
    Vec3 top = cam->ScreenToWorldPoint({Screen::width / 2.0f, 0});
    EXPECT_NEAR(top.y, 1 + 5.76f, 1e-3);
    Vec2 back = cam->WorldToScreenPoint({4, 2, 0});
    Vec3 again = cam->ScreenToWorldPoint(back);
    EXPECT_NEAR(again.x, 4, 1e-3);
    EXPECT_NEAR(again.y, 2, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Uses no fixture, so it calls Reset itself at both ends. The ids 5 and 6 show that the pointer
// follows whichever finger came down first, not a fixed id.
TEST(InputPrimaryFinger, FirstFingerDrivesThePointerOthersDoNot) {
    Input::Reset();
    Input::TouchEvent(5, TouchPhase::Began, {50, 60});
    Input::TouchEvent(6, TouchPhase::Began, {70, 60});
    Input::BeginTick();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::mousePosition(), Vec2(50, 60));
    Input::TouchEvent(6, TouchPhase::Ended, {70, 60});
    Input::BeginTick();
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_FALSE(Input::GetMouseButtonUp());
    Input::TouchEvent(5, TouchPhase::Moved, {55, 60});
    // Unlike the tap above, the press was already seen in an earlier tick, so the move and the
    // release both show at the next BeginTick.
    Input::TouchEvent(5, TouchPhase::Ended, {55, 60});
    Input::BeginTick();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_EQ(Input::mousePosition(), Vec2(55, 60));
    Input::Reset();
}

}  // namespace
}  // namespace engine
