#include "engine/RunState.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// The clock and the screen are one state: what a run changes through their names, a new world
// starts over, so no test puts them back by hand.
TEST(RunState, ANewWorldStartsTheClockAndTheScreenOver) {
    World::Reset();
    World::Get().Tick();
    Time::speed = 2;
    Time::timeScale = 0;
    Screen::width = 800;
    Screen::height = 600;
    World::Get().Tick();
    const RunState& run = RunState::Current();
    EXPECT_EQ(run.speed, 2);
    EXPECT_EQ(run.timeScale, 0.0f);
    EXPECT_EQ(run.frameCount, 2u);
    EXPECT_GT(run.unscaledTime, 0.0);
    EXPECT_EQ(run.screenWidth, 800);
    EXPECT_EQ(run.screenHeight, 600);

    World::Reset();
    EXPECT_EQ(Time::speed, 1);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::deltaTime, 0.0f);
    EXPECT_EQ(Time::unscaledDeltaTime, 0.0f);
    EXPECT_EQ(Time::time, 0.0);
    EXPECT_EQ(Time::unscaledTime, 0.0);
    EXPECT_EQ(Time::frameCount, 0u);
    EXPECT_EQ(Screen::width, Screen::kReferenceWidth);
    EXPECT_EQ(Screen::height, Screen::kReferenceHeight);
}

}  // namespace
}  // namespace engine
