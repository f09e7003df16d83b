#include "battle/Director.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace Gameplay {
namespace {

using engine::Vec3;

class DirectorTest : public testing_support::EngineTest {
protected:
    // A guide on a 6-unit path, 2 s a lap; inactive until the test activates it.
    Director* MakeDirector(int loops) {
        engine::GameObject* obj = world().CreateObject("Director0");
        obj->SetActive(false);
        trail = obj->AddComponent<engine::TrailRenderer>();
        auto* d = obj->AddComponent<Director>();
        d->t = trail;
        d->waypoints = {{-3, 1}, {0, 1}, {3, 1}};
        d->duration = 2;
        d->loops = loops;
        obj->localPosition = {9, 9, 0};  // not where the path begins
        return d;
    }
    engine::TrailRenderer* trail = nullptr;
};

TEST_F(DirectorTest, EveryActivationStartsTheLapAtTheFirstPoint) {
    Director* d = MakeDirector(-1);
    d->go().SetActive(true);
    EXPECT_EQ(d->go().Position(), Vec3(-3, 1));
    TickSeconds(1);
    EXPECT_NEAR(d->go().Position().x, 0, 0.1f);

    d->go().SetActive(false);
    TickSeconds(0.5);
    d->go().SetActive(true);
    EXPECT_EQ(d->go().Position(), Vec3(-3, 1));
    Tick();
    EXPECT_GT(d->go().Position().x, -3);
    EXPECT_LT(d->go().Position().x, -2.8f);
}

TEST_F(DirectorTest, TheTrailGoesOnTheTowerAndEnemyLayerWhenFirstActive) {
    Director* d = MakeDirector(-1);
    d->go().SetActive(true);
    Tick();
    EXPECT_EQ(trail->sortingLayer, engine::SpriteRenderer::kTowerAndEnemyLayer);
}

TEST_F(DirectorTest, TheTrailIsClearedWhenThePathEndsAndAtEveryLap) {
    struct Case {
        int loops;
        double seconds;  // just past the end of the first lap
    };
    for (Case c : {Case{1, 2.05}, Case{-1, 2.05}}) {
        Director* d = MakeDirector(c.loops);
        d->go().SetActive(true);
        TickSeconds(1.9);
        EXPECT_GT(trail->PointCount(), 10u) << c.loops;
        TickSeconds(c.seconds - 1.9);
        // What is left was recorded after the clear, near where the lap ends or the next begins.
        for (size_t i = 0; i < trail->PointCount(); ++i) {
            const float x = trail->GetPoint(i).position.x;
            EXPECT_TRUE(x > 2.5f || x < -2.5f) << c.loops << ": point at " << x;
        }
        EXPECT_LE(trail->PointCount(), 3u) << c.loops;
        engine::Destroy(d->gameObject());
    }
}

}  // namespace
}  // namespace Gameplay
