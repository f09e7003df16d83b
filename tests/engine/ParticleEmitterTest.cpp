/*
 * Runs emitters tick by tick and checks how many particles they hold, where these travel and which
 * random numbers are used up. Make creates and configures an emitter, and activating its object
 * starts play, with the burst out before the first tick. The tests then tick the world and read
 * the particles back through the emitter. Deactivating the object clears them.
 */
#include "engine/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Random.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class ParticleEmitterTest : public testing_support::EngineTest {
protected:
    // Made inactive so the settings are in place when it first plays.
    ParticleEmitter* Make(const std::function<void(ParticleEmitter&)>& configure, Vec3 at = {}) {
        GameObject* o = world().CreateObject("sparks");
        o->SetActive(false);
        o->localPosition = at;
        auto* e = o->AddComponent<ParticleEmitter>();
        configure(*e);
        o->SetActive(true);
        return e;
    }
};

TEST_F(ParticleEmitterTest, BurstAndRateEmitTheirCountsUpToThePool) {
    struct Case {
        int burst;
        float rate;
        int maxParticles;
        int ticks;
        size_t want;
    } cases[] = {
        {12, 0, 64, 0, 12},
        {0, 30, 64, 60, 30},  // one second at 30 per second
        {5, 60, 64, 30, 35},
        {100, 0, 16, 0, 16},  // a full pool drops the rest
    };
    for (const Case& c : cases) {
        ParticleEmitter* e = Make([&c](ParticleEmitter& p) {
            // A life of 10 s outlasts each case, so the count is what was emitted, with none
            // expired. The third case is 5 at once plus 60 per second for half a second, which
            // makes 35.
            p.lifeMin = p.lifeMax = 10;
            p.burst = c.burst;
            p.rate = c.rate;
            p.maxParticles = c.maxParticles;
        });
        Tick(c.ticks);
        EXPECT_EQ(e->ParticleCount(), c.want) << c.burst << " burst, " << c.rate << "/s";
        e->gameObject()->SetActive(false);
    }
}

TEST_F(ParticleEmitterTest, ParticlesLiveWithinTheirLifeRangeAndThenTheEmitterIsDone) {
    ParticleEmitter* e = Make([](ParticleEmitter& p) {
        p.burst = 50;
        p.rate = 0;
        p.lifeMin = 0.5f;
        p.lifeMax = 1.0f;
    });
    // Stopping does not remove the particles, and IsAlive stays true until the last of them has
    // gone.
    e->Stop();
    Tick(29);  // under the shortest life
    EXPECT_EQ(e->ParticleCount(), 50u);
    EXPECT_TRUE(e->IsAlive());
    // This makes 59 ticks, just under one second. With 50 lives spread between 0.5 s and 1 s, some
    // have ended by now.
    Tick(30);
    EXPECT_LT(e->ParticleCount(), 50u);
    Tick(2);  // past the longest life
    EXPECT_EQ(e->ParticleCount(), 0u);
    EXPECT_FALSE(e->IsAlive());
}

TEST_F(ParticleEmitterTest, ADurationEndsEmissionAndStopLetsParticlesFinish) {
    ParticleEmitter* e = Make([](ParticleEmitter& p) {
        p.rate = 60;
        p.duration = 0.5f;
        p.lifeMin = p.lifeMax = 5;
    });
    // Only the first 0.5 s of these 2 s emits: 60 × 0.5 = 30 particles, all still within their 5 s
    // life.
    Tick(120);
    EXPECT_FALSE(e->IsPlaying());
    EXPECT_EQ(e->ParticleCount(), 30u);
    EXPECT_TRUE(e->IsAlive());
    // Play begins a new duration and keeps the particles already there. Six ticks at one particle
    // each make 36, and the six after Stop add none.
    e->Play();
    Tick(6);
    e->Stop();
    Tick(6);
    EXPECT_EQ(e->ParticleCount(), 36u);
    e->gameObject()->SetActive(false);
    EXPECT_EQ(e->ParticleCount(), 0u) << "deactivation clears";
}

TEST_F(ParticleEmitterTest, MotionFollowsDirectionSpeedAndGravity) {
    ParticleEmitter* e = Make(
        [](ParticleEmitter& p) {
            p.burst = 8;
            p.rate = 0;
            p.direction = 0;  // to the right
            p.spread = 0;
            p.speedMin = p.speedMax = 2;
            p.gravity = {0, -6};
            p.lifeMin = p.lifeMax = 5;
        },
        {1, 1, 0});
    e->gameObject()->localRotation = 90;  // turns the emission upwards; already emitted burst kept
    Tick(60);
    for (size_t i = 0; i < e->ParticleCount(); ++i) {
        const Vec2 p = e->WorldPosition(e->GetParticle(i));
        EXPECT_NEAR(p.x, 3, 1e-3f);      // 2 units right in one second
        // Stepping speed and position 60 times gives a fall of 3.05 or 2.95, depending on which is
        // updated first, so the tolerance has to be above 0.05.
        EXPECT_NEAR(p.y, 1 - 3, 0.06f);  // fell ½·6·t² (stepped per tick)
    }
}

TEST_F(ParticleEmitterTest, SameSeedSameParticlesAndTheBattleRollsAreUntouched) {
    auto run = [this](uint64_t seed) {
        Random::Seed(seed);
        ParticleEmitter* e = Make([](ParticleEmitter& p) {
            p.rate = 40;
            p.shapeRadius = 0.5f;
            p.speedMin = 0.5f;
        });
        const uint32_t afterMaking = Random::Next();
        Tick(45);
        const uint32_t afterPlaying = Random::Next();
        // Replays the sequence: after skipping the two numbers taken when the emitter was made,
        // the next two must equal the ones drawn before and after playing.
        Random::Seed(seed);
        Random::Next();
        Random::Next();
        EXPECT_EQ(afterMaking, Random::Next()) << "the emitter takes two numbers when made";
        EXPECT_EQ(afterPlaying, Random::Next()) << "and none while it plays";
        std::vector<float> xs;
        for (size_t i = 0; i < e->ParticleCount(); ++i)
            xs.push_back(e->WorldPosition(e->GetParticle(i)).x);
        e->gameObject()->SetActive(false);
        return xs;
    };
    // The runs share one world, so the second run of seed 7 must match the first even though the
    // clock has moved on.
    const std::vector<float> a = run(7), b = run(7), c = run(8);
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace engine
