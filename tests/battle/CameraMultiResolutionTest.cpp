/*
 * Checks that the start-up adaptation keeps the visible width the same on every screen shape
 * tested, by changing the orthographic size or the field of view. The screen size is set first,
 * then the component is added, and one Tick applies the change.
 */
#include "battle/CameraMultiResolution.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "support/EngineFixture.h"

namespace {

class CameraMultiResolutionTest : public testing_support::EngineTest {
protected:
    // The screen size is static and outlives the test, so it goes back to the reference here.
    void TearDown() override {
        engine::Screen::width = engine::Screen::kReferenceWidth;
        engine::Screen::height = engine::Screen::kReferenceHeight;
        EngineTest::TearDown();
    }
};

TEST_F(CameraMultiResolutionTest, EveryScreenShapeShowsTheDesignWidth) {
    struct Case {
        int width, height;
        float size;
    };
    // The size grows as the screen narrows: at 4:3 it is 7.68, and 7.68 * 4 / 3 is again 10.24.
    const Case cases[] = {
        {2048, 1152, 5.76f},         // 16:9 keeps its size
        {1024, 768, 5.76f * 4 / 3},  // 4:3 sees more height
        {2560, 1080, 4.32f},         // 21:9 sees less height, the same width
    };
    for (const Case& c : cases) {
        SetUp();
        engine::Screen::width = c.width;
        engine::Screen::height = c.height;
        engine::GameObject* obj = world().CreateObject("Main Camera");
        auto* cam = obj->AddComponent<engine::Camera>();
        obj->AddComponent<CameraMultiResolution>();
        Tick();
        EXPECT_NEAR(cam->orthographicSize, c.size, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(cam->HalfWidth(), 10.24f, 1e-3f);
        TearDown();
    }
}

TEST_F(CameraMultiResolutionTest, APerspectiveCameraWidensItsFieldOfView) {
    engine::Screen::width = 1024;
    engine::Screen::height = 768;
    auto* adapt = world().CreateObject("Camera")->AddComponent<CameraMultiResolution>();
    adapt->isOrthographic = false;
    adapt->fieldOfView = 60;
    Tick();
    // The tangent of the half angle is scaled, not the angle: 60 degrees become about 75.2, not
    // 80.
    const float expected = 2 * std::atan(std::tan(30 * engine::kDeg2Rad) * 4 / 3) * engine::kRad2Deg;
    EXPECT_NEAR(adapt->fieldOfView, expected, 1e-3f);
}

}  // namespace
