/*
 * Fires explosions from the pool at enemies placed by hand and follows them until they are back in
 * it. A blast deals its damage during a short window and then merely shows until its life ends,
 * while the oil puddle goes on catching enemies that enter later and slows them without hurting
 * them. The last test returns everything early and checks that the routines left behind cannot
 * return an explosion twice.
 */
#include <gtest/gtest.h>

#include "content/EffectTemplates.h"
#include "effects/ExplosionSpawner.h"
#include "effects/FrozenStatus.h"
#include "effects/OilExplosion.h"
#include "effects/SlowStatus.h"
#include "effects/StatusRules.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "towers/TowerField.h"

namespace Unit::Explosion {
namespace {

namespace ExplosionId = content::ExplosionId;
namespace StatusId = content::StatusId;

class ExplosionTest : public cktest::TowerField {
protected:
    void SetUp() override {
        TowerField::SetUp();
        content::RegisterEffectTemplates();
    }
    static ExplosionSpawner& Pool() { return *ExplosionSpawner::Instance(); }
    // Reads the scale of the first slow found on the enemy; 0 means that it carries none.
    static float Slowed(const EnemyController& e) {
        for (const auto& s : e.status) {
            if (auto* slow = dynamic_cast<Unit::Status::SlowStatus*>(s.Get())) return slow->slowScale;
        }
        return 0;
    }
};

TEST_F(ExplosionTest, EveryEnemyInsideDuringTheWindowTakesTheFullDamageOnce) {
    struct Case {
        const char* what;
        float damage;
        int inside;      // enemies standing in the circle at the blast
        bool walkerHit;  // one that walks in after the window
    };
    const Case cases[] = {{"bomb on a crowd", 40, 10, false}, {"flash", 0, 3, false}};
    for (const Case& c : cases) {
        std::vector<EnemyController*> crowd;
        // Enemies stand from x = 0 to at most 0.9 with the blast at 0.4, so the farthest is 0.5
        // away. Odd ones fly, so both kinds take part in each case.
        for (int i = 0; i < c.inside; ++i)
            crowd.push_back(
                Enemy({0.1f * static_cast<float>(i), 0}, i % 2 ? ENEMY_TYPE::FLY : ENEMY_TYPE::NORMAL));
        EnemyController* late = Enemy({5, 0});
        BaseExplosion* e = Pool().Explode(ExplosionId::kBombBlast, {0.4f, 0, 0}, c.damage, 1.2f);
        ASSERT_NE(e, nullptr);
        TickSeconds(0.15);  // past the window, still showing
        EXPECT_TRUE(e->go().activeSelf()) << c.what;
        late->go().SetPosition({0.4f, 0, 0});
        Tick(2);
        for (EnemyController* en : crowd)
            EXPECT_EQ(en->currentHealthPoint, 100 - c.damage) << c.what << ": flyers too, no fall-off";
        EXPECT_EQ(late->currentHealthPoint, 100) << c.what;
        // The window check already used up some of the life, so a further full life surely passes
        // its end.
        TickSeconds(e->timeLife);
        EXPECT_FALSE(e->go().activeSelf()) << c.what;
        // Still 1 after the second case, because that blast reuses the object the first one
        // returned. Explosions are listed as idle without a rest.
        EXPECT_EQ(Pool().IdleCount(ExplosionId::kBombBlast), 1u) << c.what;
        for (EnemyController* en : crowd)
            en->go().SetActive(false);
        late->go().SetActive(false);
        Tick();
    }
}

TEST_F(ExplosionTest, TheOilPuddleSlowsGroundEnemiesThatWalkInUnlessAStrongerSlowHoldsThem) {
    EnemyController* walker = Enemy({3, 0});
    EnemyController* flyer = Enemy({3, 0.2f}, ENEMY_TYPE::FLY);
    EnemyController* frozen = Enemy({3, -0.2f});
    // A base speed of 1 makes the speeds below read directly as the fraction left after a slow.
    for (EnemyController* e : {walker, flyer, frozen})
        e->originSpeed = e->speed = 1;
    const auto& ice = *engine::Templates::Get(Constant::PrefabPath::Status(StatusId::kFreeze))
                           ->GetComponent<Unit::Status::FrozenStatus>();
    // The freeze lasts 20 s, far beyond the few ticks before the speeds are read, and a chance of
    // 0 keeps it from shattering.
    Unit::Status::StatusRules::ApplyFreeze(*frozen, ice, 20, 0);
    // The damage of 99 is deliberate: if the puddle passed it on, the walker would drop from 100
    // to 1.
    auto* puddle = dynamic_cast<OilExplosion*>(Pool().Explode(ExplosionId::kOilPuddle, {0, 0, 0}, 99, 1));
    ASSERT_NE(puddle, nullptr);
    // The puddle runs with nobody inside first, so the slow below can come only from walking in,
    // not from standing there at the start.
    Tick(2);
    for (EnemyController* e : {walker, flyer, frozen})
        e->go().SetPosition(e->go().Position() - engine::Vec3{3, 0, 0});
    Tick(2);
    EXPECT_FLOAT_EQ(Slowed(*walker), puddle->slowScale);
    EXPECT_FLOAT_EQ(walker->speed, 1 - puddle->slowScale);
    EXPECT_EQ(Slowed(*flyer), 0) << "flying over it";
    EXPECT_FLOAT_EQ(frozen->speed, 0) << "the ice holds";
    EXPECT_EQ(walker->currentHealthPoint, 100) << "oil hurts nobody";
    TickSeconds(puddle->timeLife);
    EXPECT_FALSE(puddle->go().activeSelf()) << "gone after its life";
}

TEST_F(ExplosionTest, ARestartReturnsEveryShowingExplosionOnce) {
    Pool().Explode(ExplosionId::kBombBlast, {0, 0, 0}, 1, 1);
    Pool().Explode(ExplosionId::kBombBlast, {1, 0, 0}, 1, 1);
    Pool().Explode(ExplosionId::kOilPuddle, {2, 0, 0}, 0, 1);
    Tick();
    Pool().PushAllExplosions();
    EXPECT_EQ(Pool().IdleCount(ExplosionId::kBombBlast), 2u);
    EXPECT_EQ(Pool().IdleCount(ExplosionId::kOilPuddle), 1u);
    EXPECT_EQ(engine::Routines().CountWithTag(BaseExplosion::kExplodeTag), 0);
    // Long enough for a leftover routine to end and push its explosion again, which would raise
    // the counts.
    TickSeconds(5);
    EXPECT_EQ(Pool().IdleCount(ExplosionId::kBombBlast), 2u) << "no second return";
    EXPECT_EQ(Pool().IdleCount(ExplosionId::kOilPuddle), 1u);
    // Handed out again, a pooled blast runs its own life.
    BaseExplosion* again = Pool().Explode(ExplosionId::kBombBlast, {0, 0, 0}, 1, 1);
    EXPECT_TRUE(again->go().activeSelf());
    TickSeconds(again->timeLife + 0.05);
    EXPECT_FALSE(again->go().activeSelf());
    // Two and not three: the blast came from the idle list and went back to it.
    EXPECT_EQ(Pool().IdleCount(ExplosionId::kBombBlast), 2u);
}

}  // namespace
}  // namespace Unit::Explosion
