/*
 * Checks how the battle camera pans, zooms and changes state when pointer, touch and wheel events
 * are fed to Input. A test builds the camera first, then follows its Input calls with a Tick so
 * that a frame sees them. The expected numbers come from one rule: the view must stay within a map
 * that reaches 10.24 by 5.76 units from its centre. Table-driven tests call SetUp and TearDown for
 * each row themselves, inside the pair gtest already runs, so that input and camera do not carry
 * over between rows.
 */
#include "battle/CameraController.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using State = CameraController::CAMERA_STATE;

constexpr Vec2 kCentre{1024, 576};
// At size 4 the view reaches 4 * 16 / 9 = 7.11 units to each side, which leaves the camera 10.24 -
// 7.11 = 3.13 units to move off centre.
constexpr float kWideTravel = 10.24f - 4.0f * 16.0f / 9.0f;  // half-width travel at size 4

class CameraControllerTest : public testing_support::EngineTest {
protected:
    engine::Camera* cam = nullptr;
    CameraController* controller = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    // The size is set before the controller is added, so the controller finds it in place whenever
    // it first reads it. The closing Tick gives the new components a frame before any input
    // arrives.
    void MakeCamera(float size) {
        engine::GameObject* obj = world().CreateObject("Main Camera");
        obj->localPosition = {0, 0, -10};
        cam = obj->AddComponent<engine::Camera>();
        cam->orthographicSize = size;
        controller = obj->AddComponent<CameraController>();
        Tick();
    }
    engine::Vec3 Pos() const { return controller->go().Position(); }
    // Press, move and release each get their own frame, and the whole distance is covered in the
    // single move. Put into one frame, the steps could not be told apart as a drag.
    void Drag(Vec2 by) {
        Input::PointerDown(kCentre);
        Tick();
        Input::PointerMove(kCentre + by);
        Tick();
        Input::PointerUp(kCentre + by);
        Tick();
    }
    // Two fingers `apart` pixels apart, then `to` pixels apart, about the centre.
    void Pinch(float apart, float to) {
        // Leaves both fingers down so that the caller can look at the state during the pinch; Lift
        // has to follow before another gesture. With apart = 200 the fingers start at x 924 and
        // 1124.
        Input::TouchEvent(0, TouchPhase::Began, kCentre - Vec2{apart / 2, 0});
        Input::TouchEvent(1, TouchPhase::Began, kCentre + Vec2{apart / 2, 0});
        Tick();
        Input::TouchEvent(0, TouchPhase::Moved, kCentre - Vec2{to / 2, 0});
        Input::TouchEvent(1, TouchPhase::Moved, kCentre + Vec2{to / 2, 0});
        Tick();
    }
    void Lift() {
        Input::TouchEvent(0, TouchPhase::Ended, kCentre);
        Input::TouchEvent(1, TouchPhase::Ended, kCentre);
        Tick(2);
    }
};

TEST_F(CameraControllerTest, TheLimitsKeepTheViewInsideTheMapAtEverySize) {
    struct Case {
        float size, horizontal, vertical;
    };
    // Travel is the map's half extent less the view's. At 5.76 the view fills the map (5.76 * 16 /
    // 9 = 10.24), so nothing is left; at 5 it is 10.24 - 8.89 = 1.35 across and 5.76 - 5 = 0.76 up
    // and down.
    for (const Case c :
         {Case{5.76f, 0, 0}, Case{4, kWideTravel, 1.76f}, Case{5, 10.24f - 5 * 16.0f / 9.0f, 0.76f}}) {
        SetUp();
        MakeCamera(c.size);
        EXPECT_NEAR(controller->LeftLimit(), -c.horizontal, 1e-4f) << c.size;
        EXPECT_NEAR(controller->RightLimit(), c.horizontal, 1e-4f);
        EXPECT_NEAR(controller->TopLimit(), c.vertical, 1e-4f);
        EXPECT_NEAR(controller->BottomLimit(), -c.vertical, 1e-4f);
        TearDown();
    }
}

TEST_F(CameraControllerTest, TheMapFollowsTheFingerAndStopsAtTheEdge) {
    struct Case {
        Vec2 drag;
        float x, y;
    };
    const float upp = 2 * 4.0f / 1152;  // world units per pixel at size 4
    // The camera moves against the finger: 100 pixels to the right take it 100 * 0.00694 = 0.69
    // units to the left. Pointer y has the opposite sign because it counts down the screen. A drag
    // of 2000 pixels would be 13.9 units, so those rows end at the limit.
    const Case cases[] = {
        {{100, 0}, -100 * upp, 0}, {{-2000, 0}, kWideTravel, 0}, {{2000, 0}, -kWideTravel, 0},
        {{0, 2000}, 0, 1.76f},     {{0, -2000}, 0, -1.76f},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeCamera(4);
        engine::Time::timeScale = 0;  // real input pans a frozen field too
        Drag(c.drag);
        EXPECT_NEAR(Pos().x, c.x, 1e-3f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(Pos().y, c.y, 1e-3f);
        EXPECT_EQ(Pos().z, -10);
        EXPECT_EQ(controller->cameraState, State::FREE);
        TearDown();
    }
}

TEST_F(CameraControllerTest, ATapPansByNothingUntilItsRelease) {
    MakeCamera(4);
    Input::PointerDown(kCentre);
    Tick();
    EXPECT_EQ(controller->cameraState, State::MOVE);
    // Holding still for more frames must neither end the MOVE state nor let the camera drift.
    Tick(5);
    EXPECT_EQ(controller->cameraState, State::MOVE);
    EXPECT_EQ(Pos(), (engine::Vec3{0, 0, -10}));
    Input::PointerUp(kCentre);
    Tick();
    EXPECT_EQ(controller->cameraState, State::FREE);
}

TEST_F(CameraControllerTest, APinchZoomsWithinTheLimitsAndWidensTheTravel) {
    struct Case {
        float from, apart, to, size;
    };
    // One pixel of change in the finger distance is worth 0.01 of size: 200 to 300 takes 5.76 down
    // by 1. The other rows would reach 5.76 - 18 and 4.5 + 5, so they stop at the limits.
    const Case cases[] = {
        {5.76f, 200, 300, 4.76f},  // fingers moving apart zoom in
        {5.76f, 200, 2000, 4},     // never below 4
        {4.5f, 600, 100, 5.76f},   // never above 5.76
    };
    for (const Case& c : cases) {
        SetUp();
        MakeCamera(c.from);
        Pinch(c.apart, c.to);
        EXPECT_EQ(controller->cameraState, State::ZOOM);
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f) << c.apart << "→" << c.to;
        // The limits must follow the new size: at 4.76 the view's half width is 8.46, so the
        // travel grows from 0 to 1.78.
        EXPECT_NEAR(controller->RightLimit(), 10.24f - c.size * 16 / 9, 1e-4f);
        Lift();
        EXPECT_EQ(controller->cameraState, State::FREE);
        TearDown();
    }
}

TEST_F(CameraControllerTest, WhileAPopupIsShownADragDoesNotPanButAPinchZooms) {
    MakeCamera(4);
    controller->SetState(State::UI);
    Drag({-300, 0});
    EXPECT_EQ(Pos(), (engine::Vec3{0, 0, -10}));
    EXPECT_EQ(controller->cameraState, State::UI);
    // The fingers close by 100 pixels, which adds 1 to the size of 4 even though the state was UI.
    Pinch(300, 200);
    EXPECT_NEAR(cam->orthographicSize, 5, 1e-4f);
    Lift();
    EXPECT_EQ(controller->cameraState, State::FREE);  // although the popup is still shown
}

TEST_F(CameraControllerTest, TheWheelZoomsWhereADragWouldPan) {
    struct Case {
        State state;
        float steps, size;
    };
    // A wheel step is worth 0.25: one step gives 5.76 - 0.25 = 5.51 and two give 5.26. Twenty
    // steps would give 0.76 and stop at 4. In UI, TARGET and SELECT the wheel changes nothing.
    const Case cases[] = {
        {State::FREE, 1, 5.51f},   {State::FREE, -1, 5.76f}, {State::FREE, 20, 4},
        {State::MOVE, 2, 5.26f},   {State::UI, 1, 5.76f},    {State::TARGET, 1, 5.76f},
        {State::SELECT, 1, 5.76f},
    };
    for (const Case& c : cases) {
        SetUp();
        MakeCamera(5.76f);
        controller->SetState(c.state);
        Input::Wheel(c.steps);
        Tick();
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f) << CameraController::StateName(c.state) << c.steps;
        TearDown();
    }
}

}  // namespace

namespace {

TEST_F(CameraControllerTest, TheZoomRangeFollowsTheScreenShapeAndAWiderViewIsCentred) {
    struct Case {
        int w, h;
        float startY;  // where a camera placed at y 1 ends up at the widest view
    };
    // At 4:3 the widest view is taller than the 16:9 map and is centred; at 21:9 it is as wide as
    // the map and may still travel up and down.
    const Case cases[] = {{1600, 1200, 0}, {2048, 1152, 0}, {2520, 1080, 1}};
    for (const Case& c : cases) {
        SetUp();
        engine::Screen::width = c.w;
        engine::Screen::height = c.h;
        // The screen's height-to-width ratio against that of 16:9. For 1600x1200 it is 0.75 /
        // 0.5625 = 1.33, a zoom range of 5.33 to 7.68; for 2520x1080 it is 0.76, a range of 3.05
        // to 4.39, which leaves 1.37 units of vertical travel, enough for y 1 to stay.
        const float ratio = (static_cast<float>(c.h) / static_cast<float>(c.w)) / 0.5625f;
        engine::GameObject* obj = world().CreateObject("Main Camera");
        obj->localPosition = {0, 1, -10};
        cam = obj->AddComponent<engine::Camera>();
        cam->orthographicSize = 5.76f * ratio;  // as the start-up adapts it
        controller = obj->AddComponent<CameraController>();
        Tick();
        EXPECT_NEAR(controller->MinSize(), 4 * ratio, 1e-4f) << c.w << "x" << c.h;
        EXPECT_NEAR(controller->MaxSize(), 5.76f * ratio, 1e-4f);
        EXPECT_NEAR(Pos().y, c.startY, 1e-4f);
        // Pinching out from the start never goes past the widest view: no bands beside the map.
        Pinch(600, 100);
        EXPECT_NEAR(cam->orthographicSize, 5.76f * ratio, 1e-4f);
        // At the widest view both side limits come to 0, so rounding may put them past each other
        // by a hair; the tolerance allows that.
        EXPECT_LE(controller->LeftLimit(), controller->RightLimit() + 1e-4f);
        Lift();
        Pinch(100, 2000);
        EXPECT_NEAR(cam->orthographicSize, 4 * ratio, 1e-4f);
        Lift();
        // The fixture's own TearDown does not touch the screen size, so it is put back here. The
        // checks above are EXPECTs, which do not leave the test, so a failing row still gets this
        // far.
        engine::Screen::width = 2048;
        engine::Screen::height = 1152;
        TearDown();
    }
}

}  // namespace
