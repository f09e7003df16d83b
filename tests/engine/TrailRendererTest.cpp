/*
 * Tests the points a TrailRenderer keeps behind a moving object: when one is added, how it ages
 * and when it is dropped. The fixture builds an object with a trail, and StepTo places it and runs
 * one tick. The tests then read the points back, with index 0 as the oldest.
 */
#include "engine/TrailRenderer.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

class TrailRendererTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mover = world().CreateObject("mover");
        trail = mover->AddComponent<TrailRenderer>();
        trail->time = 0.5f;
        trail->minVertexDistance = 0.1f;
    }
    // One tick with the object at x.
    void StepTo(float x) {
        mover->localPosition = {x, 0, 0};
        Tick();
    }
    GameObject* mover = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsOnlyMovesOfAtLeastTheMinimumDistance) {
    // Distance is measured from the last recorded point, not from the last frame: 0.12 is only
    // 0.07 beyond 0.05 but counts because it is 0.12 from 0, while 0.15 is too close to 0.12.
    for (float x : {0.0f, 0.05f, 0.12f, 0.15f, 0.3f})
        StepTo(x);
    ASSERT_EQ(trail->PointCount(), 3u);
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.x, 0.0f);
    EXPECT_FLOAT_EQ(trail->GetPoint(1).position.x, 0.12f);
    EXPECT_FLOAT_EQ(trail->GetPoint(2).position.x, 0.3f);
    EXPECT_GT(trail->GetPoint(0).age, trail->GetPoint(2).age);
}

TEST_F(TrailRendererTest, PointsExpireAfterTheirTimeAndStandStillWhileTheGameIsFrozen) {
    trail->time = 0.51f;  // clear of tick boundaries: 30.6 ticks
    StepTo(0);
    StepTo(1);
    Time::timeScale = 0;
    Tick(120);
    EXPECT_EQ(trail->PointCount(), 2u) << "a frozen game freezes its trails";
    Time::timeScale = 1;
    // The second step has already aged the first point by one tick, so it is now 30 ticks old, 0.5
    // s, and just within 0.51. One more tick takes it over.
    Tick(29);
    EXPECT_EQ(trail->PointCount(), 2u);
    Tick(1);
    ASSERT_EQ(trail->PointCount(), 1u);
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.x, 1.0f);
    Tick(1);
    ASSERT_EQ(trail->PointCount(), 1u) << "a resting object keeps one fresh point under itself";
    EXPECT_FLOAT_EQ(trail->GetPoint(0).age, 0.0f);
}

TEST_F(TrailRendererTest, NotEmittingRecordsNothingButOldPointsStillFade) {
    StepTo(0);
    trail->emitting = false;
    // Forty ticks are about 0.67 s, longer than the 0.5 s lifetime, and each move is long enough
    // to be recorded if emitting were on.
    for (int i = 1; i <= 40; ++i)
        StepTo(static_cast<float>(i));
    EXPECT_EQ(trail->PointCount(), 0u);
}

TEST_F(TrailRendererTest, AFullRingDropsItsOldestPoint) {
    trail->maxPoints = 4;
    // A long lifetime keeps points from expiring, so only the limit of four can remove them: of
    // positions 0 to 5, the last four stay.
    trail->time = 10;
    for (int i = 0; i < 6; ++i)
        StepTo(static_cast<float>(i));
    ASSERT_EQ(trail->PointCount(), 4u);
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.x, 2.0f);
    EXPECT_FLOAT_EQ(trail->GetPoint(3).position.x, 5.0f);
}

TEST_F(TrailRendererTest, ClearAndEachActivationStartAFreshRibbon) {
    StepTo(0);
    StepTo(1);
    trail->Clear();
    EXPECT_EQ(trail->PointCount(), 0u);
    StepTo(2);
    StepTo(3);
    mover->SetActive(false);
    mover->SetActive(true);
    EXPECT_EQ(trail->PointCount(), 0u) << "a pooled object must not drag its old ribbon";
    StepTo(9);
    ASSERT_EQ(trail->PointCount(), 1u);
    EXPECT_FLOAT_EQ(trail->GetPoint(0).position.x, 9.0f);
}

TEST_F(TrailRendererTest, CopiesTakeTheSettingsButNotThePoints) {
    trail->startWidth = 0.4f;
    StepTo(0);
    StepTo(1);
    GameObject* copy = Instantiate(mover);
    auto* copied = copy->GetComponent<TrailRenderer>();
    EXPECT_EQ(copied->PointCount(), 0u);
    EXPECT_FLOAT_EQ(copied->startWidth, 0.4f);
    // The argument is an age in seconds: 0.25 is half of the copied lifetime of 0.5 s, so the
    // width is half of 0.4.
    EXPECT_FLOAT_EQ(copied->WidthAt(0.25f), 0.2f) << "halfway through its life, halfway to endWidth 0";
}

}  // namespace
}  // namespace engine
