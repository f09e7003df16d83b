/*
 * Runs the special tower kinds in a ticking battle field and checks what their attacks do to the
 * enemies around them. The fixture takes each tower from the spawner, so the templates' real
 * wiring is in play, and makes it live. Some tests then set isDisable and call the attack's frame
 * methods by hand, which fixes the moment of the strike; others let the tower attack by itself and
 * wait for its reload to begin. Tests that loop over cases share one world, so they pool the tower
 * and switch the enemies off before the next round.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/EffectTemplates.h"
#include "effects/Bomb.h"
#include "effects/BotArm.h"
#include "effects/BulletSpawner.h"
#include "effects/ExplosionSpawner.h"
#include "effects/PullBot.h"
#include "effects/Rocket.h"
#include "effects/SlowBullet.h"
#include "engine/Time.h"
#include "towers/ChainLightingTower.h"
#include "towers/LiquidTower.h"
#include "towers/SlowTower.h"
#include "towers/TowerField.h"
#include "towers/ZapTower.h"

namespace Unit::Tower {
namespace {

class TowerKindsTest : public cktest::TowerField {
protected:
    void SetUp() override {
        TowerField::SetUp();
        content::RegisterEffectTemplates();
    }
    // A live tower of that identity at `at`, with a wide range, seeing both kinds of enemy.
    template <typename Kind>
    Kind* Live(Data::TowerInfo identity, engine::Vec2 at = {0, 0}, float damage = 100) {
        // Kind must be the class that this identity's template carries: a mismatched cast gives
        // null, and the next line uses the pointer.
        auto* tower = dynamic_cast<Kind*>(Towers().GetTower(identity.id, identity.level, identity.branch));
        tower->go().SetPosition({at.x, at.y, 0});
        tower->rangeRadius = 4;
        // A reload of 60 s outlasts the tests, which keeps a tower that fires by itself to one
        // shot.
        tower->reloadTime = 60;
        tower->damage = damage;
        tower->TYPE_FILTER = {ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY};
        MakeLive(*tower);
        return tower;
    }
    // Enemies made one tick apart, so they enter the range in that order.
    // Enemies made one tick apart, so they enter the range in that order.
    std::vector<EnemyController*> Queue(int n, engine::Vec2 from = {1, 0}, float health = 100) {
        std::vector<EnemyController*> out;
        for (int i = 0; i < n; ++i) {
            // With the default start the enemies stand at x 1, 1.3, 1.6 and so on; the fifth is at
            // 2.2, well inside the range of 4.
            out.push_back(Enemy({from.x + 0.3f * static_cast<float>(i), from.y}, ENEMY_TYPE::NORMAL, health));
            Tick();
        }
        Tick();
        return out;
    }
    // Ticks until the tower starts an attack (its reload begins).
    void UntilAttack(const BaseTower& tower) {
        // The 120 ticks are a ceiling: a tower that does not fire fails the assertion below
        // instead of hanging the test.
        for (int i = 0; i < 120 && tower.IsReady(); ++i)
            Tick();
        ASSERT_FALSE(tower.IsReady());
    }
    // Collects the components of one type found in the world. The tests rely on pooled objects
    // being left out, so an empty result means that they have all gone back.
    template <typename T>
    static std::vector<T*> Active() {
        std::vector<T*> out;
        engine::World::Get().FindObjectsOfType(out);
        return out;
    }
};

TEST_F(TowerKindsTest, TheChainJumpsInEntryOrderWeakerAtEachJumpATenthApart) {
    auto* tower = Live<ChainLightingTower>({2, 3, 0});
    tower->numOfEnemy = 3;
    // Each jump loses 0.2 of the full damage, not of the previous hit: 100, 80, 60, where
    // compounding would give 64 at the third.
    tower->damageReduce = 0.2f;
    tower->isDisable = true;  // strikes only when the test says
    std::vector<EnemyController*> five = Queue(5, {1, 0}, 1000);
    ASSERT_EQ(tower->enemyInSight.size(), 5u);
    tower->OnAttack();  // the strike frame
    // Health lost by each enemy after each jump. The last row repeats the third because numOfEnemy
    // is 3: the chain ends with two enemies still in range.
    const float lost[][5] = {{100, 0, 0, 0, 0}, {100, 80, 0, 0, 0}, {100, 80, 60, 0, 0}, {100, 80, 60, 0, 0}};
    for (const auto& step : lost) {
        for (size_t e = 0; e < 5; ++e)
            EXPECT_FLOAT_EQ(1000 - five[e]->currentHealthPoint, step[e])
                << "step " << (&step - lost) << " enemy " << e;
        // Time moves on after the checks, so the first row describes the strike itself, before any
        // jump.
        TickSeconds(ChainLightingTower::kJumpTime);
    }
    EXPECT_FALSE(tower->myLighting->enabled()) << "hidden after the last jump";
    EXPECT_FALSE(tower->IsAttacking());
}

TEST_F(TowerKindsTest, APooledChainTowerStopsItsChain) {
    auto* tower = Live<ChainLightingTower>({2, 3, 0});
    tower->numOfEnemy = 4;
    tower->isDisable = true;
    std::vector<EnemyController*> four = Queue(4);
    tower->OnAttack();
    // With jumps a tenth apart, 0.12 s brings the second hit but not the third, so two enemies are
    // still waiting for theirs when the tower is pooled.
    TickSeconds(0.12);
    Towers().PushTower(tower);  // a restart's clearing
    TickSeconds(0.5);
    EXPECT_FLOAT_EQ(four[2]->currentHealthPoint, 100);
    EXPECT_FLOAT_EQ(four[3]->currentHealthPoint, 100);
    EXPECT_FALSE(tower->myLighting->enabled());
}

TEST_F(TowerKindsTest, ABoltShowingWhenItsTowerIsPooledDoesNotShowOnItsNextUse) {
    auto* tower = Live<LightingTower>({2, 0, 0}, {0, 0}, 30);
    tower->isDisable = true;  // strikes only when the test says
    EnemyController* enemy = Enemy({1, 0});
    Tick(2);
    tower->FindTarget();
    tower->Attack();
    tower->OnAttack();  // the strike frame
    EXPECT_FLOAT_EQ(enemy->currentHealthPoint, 70);
    EXPECT_TRUE(tower->myLighting->enabled());
    Towers().PushTower(tower);  // a restart in the middle of the bolt
    auto* again = dynamic_cast<LightingTower*>(Towers().GetTower(2, 0, 0));
    // The checks below look for leftovers of the interrupted strike, so they need the very same
    // object back from the pool.
    ASSERT_EQ(again, tower);
    EXPECT_FALSE(again->myLighting->enabled());
    EXPECT_FALSE(again->IsAttacking());
}

TEST_F(TowerKindsTest, TheBeamBurnsPerSecondOfGameTimeAndNothingWhilePaused) {
    auto* tower = Live<ZapTower>({2, 3, 1}, {0, 0}, 60);
    EnemyController* enemy = Enemy({1, 0}, ENEMY_TYPE::NORMAL, 1000);
    TickSeconds(1.05);
    ASSERT_TRUE(tower->IsAttacking());
    const float burnt = 1000 - enemy->currentHealthPoint;
    // The tolerance of 3 equals 0.05 s of beam at 60 a second.
    EXPECT_NEAR(burnt, 60, 3) << "a second of beam, less the wind-up";
    engine::Time::timeScale = 0;
    TickSeconds(1);
    EXPECT_FLOAT_EQ(1000 - enemy->currentHealthPoint, burnt) << "paused";
    engine::Time::timeScale = 1;
    // The head dies: the beam goes on to the next enemy without a new wind-up.
    EnemyController* next = Enemy({1.5f, 0}, ENEMY_TYPE::NORMAL, 1000);
    // The second enemy has to be in sight before the first one dies, so that the beam has
    // somewhere to go.
    Tick(2);
    enemy->TakeDamage(5000);
    Tick(3);
    TickSeconds(0.5);
    EXPECT_TRUE(tower->IsAttacking());
    EXPECT_NEAR(1000 - next->currentHealthPoint, 60 * 0.5f, 3);
    // Nobody left: the beam stops once, at the end of "stop".
    next->go().SetActive(false);
    TickSeconds(0.5);
    EXPECT_FALSE(tower->IsAttacking());
    EXPECT_FALSE(tower->myLighting->enabled());
}

TEST_F(TowerKindsTest, TheSprayReachesTheEarliestLivingEnemiesInOneFrame) {
    struct Case {
        const char* what;
        int dying;                 // the first enemies of the list are dying
        std::vector<size_t> shot;  // who gets a bottle
    };
    // In the second case enemies 0 and 1 are still in the list but must not use up bottles: taking
    // the first three and then dropping the dying would leave a bottle for enemy 2 alone.
    const Case cases[] = {{"five in range", 0, {0, 1, 2}}, {"the two earliest dying", 2, {2, 3, 4}}};
    for (const Case& c : cases) {
        auto* tower = Live<LiquidTower>({1, 0, 0}, {0, 0}, 10);
        tower->numOfTarget = 3;
        tower->timeSlow = 3;
        tower->slowScale = 0.4f;
        tower->isDisable = true;  // sprays only when the test says
        std::vector<EnemyController*> five = Queue(5);
        for (EnemyController* e : five)
            e->originSpeed = e->speed = 1;  // walking nowhere: dir is 0
        // Only the animation state changes, so health stays full and a dying enemy can be told
        // apart by that state alone.
        for (int i = 0; i < c.dying; ++i)
            five[static_cast<size_t>(i)]->animationState = EnemyController::AnimationState::Die;
        // The whole spray leaves within this call, so the bottles are counted before any tick
        // moves them.
        tower->OnAttack2();
        std::vector<const EnemyController*> targets;
        for (auto* b : Active<Unit::Bullet::SlowBullet>())
            targets.push_back(b->target.Get());
        ASSERT_EQ(targets.size(), c.shot.size()) << c.what;
        for (size_t k : c.shot)
            EXPECT_NE(std::find(targets.begin(), targets.end(), five[k]), targets.end())
                << c.what << " " << k;
        // Long enough for the bottles to land, and well short of the 3 s slow, so the lower speed
        // can still be seen.
        TickSeconds(0.7);
        for (size_t k : c.shot)
            EXPECT_LT(five[k]->speed, five[k]->originSpeed) << c.what << ": slowed by its bottle";
        for (size_t k : c.shot)
            EXPECT_FLOAT_EQ(five[k]->currentHealthPoint, 90) << c.what << ": and hurt by it";
        Towers().PushTower(tower);
        for (EnemyController* e : five)
            e->go().SetActive(false);
        TickSeconds(1.2);
    }
}

TEST_F(TowerKindsTest, TheBombLandsWhereItsTargetStoodAtTheRelease) {
    auto* tower = Live<SlowTower>({3, 0, 0}, {0, 0}, 30);
    tower->damageRadius = 0.6f;
    EnemyController* target = Enemy({2, 0});
    UntilAttack(*tower);
    target->TakeDamage(1000);  // dies before the release frame, and has walked on
    target->go().SetPosition({2, -1, 0});
    // It stands 0.3 from the release spot, inside the damage radius of 0.6, but about 1.04 from
    // (2, 0). A bomb sent to where the target stood at the start of the attack would miss it.
    EnemyController* bystander = Enemy({2.3f, -1});
    TickSeconds(0.2);  // the release
    TickSeconds(Unit::Bullet::Bomb::kFlightTime + 0.05);
    EXPECT_FLOAT_EQ(bystander->currentHealthPoint, 70) << "the blast at the release spot";
}

TEST_F(TowerKindsTest, TheRocketClimbsToThreeAboveItsFirePointThenHomes) {
    auto* tower = Live<SlowTower>({3, 3, 0}, {1.84f, 0}, 40);  // its tube is at (0.16, 1.0)
    tower->damageRadius = 0.5f;
    EnemyController* target = Enemy({3, -1});
    UntilAttack(*tower);
    TickSeconds(0.2);  // the release
    auto rockets = Active<Unit::Bullet::Rocket>();
    ASSERT_EQ(rockets.size(), 1u);
    Unit::Bullet::Rocket* rocket = rockets[0];
    ASSERT_GE(rocket->FlightPoints().size(), 3u);
    // The tower's x of 1.84 plus the tube's 0.16 gives 2, and its y of 0 plus 1.0 gives 1. The
    // high point keeps that x and adds 3 to y, hence 4.
    EXPECT_NEAR(rocket->FlightPoints()[0].x, 2, 1e-4);
    EXPECT_NEAR(rocket->FlightPoints()[0].y, 1, 1e-4);
    EXPECT_NEAR(rocket->highPoint.x, 2, 1e-4);
    EXPECT_NEAR(rocket->highPoint.y, 4, 1e-4);
    TickSeconds(6);
    EXPECT_FLOAT_EQ(target->currentHealthPoint, 60) << "homed and burst on its target";
}

TEST_F(TowerKindsTest, ThePullingBotDragsTheFirstEnemiesAndIsClearedByARestart) {
    // The first pass lets the bot finish its work; the second clears the bullets in the middle of
    // the drag.
    for (bool restart : {false, true}) {
        auto* tower = Live<SlowTower>({3, 3, 1}, {0, 0}, 50);
        EnemyController* target = Enemy({2, 0});
        UntilAttack(*tower);
        TickSeconds(0.2);  // the release
        auto bots = Active<Unit::Bullet::PullBot>();
        ASSERT_EQ(bots.size(), 1u);
        Unit::Bullet::PullBot* bot = bots[0];
        std::vector<EnemyController*> near;
        // These four arrive after the release, so none of them can have been the bot's target.
        // They stand at x 2.6 to 3.5, near its landing place.
        for (int i = 0; i < 4; ++i)
            near.push_back(Enemy({2.6f + 0.3f * static_cast<float>(i), 0.8f}));
        TickSeconds(Unit::Bullet::PullBot::kFlightTime + 0.5);  // landed, set up: arms out
        const size_t arms = Active<Unit::Bullet::BotArm>().size();
        EXPECT_EQ(arms, static_cast<size_t>(bot->maxNumOfEnemyPull)) << "the first ones only";
        TickSeconds(0.3);
        if (restart) {
            // The arms have been out for about 0.3 s here, so the clearing has to take back both
            // the bot and the arms it owns in mid-drag.
            Unit::Bullet::BulletSpawner::Instance()->PushAllBullets();
            for (EnemyController* e : near)
                e->go().SetActive(false);
            target->go().SetActive(false);
            TickSeconds(2);
            EXPECT_TRUE(Active<Unit::Bullet::BotArm>().empty());
            EXPECT_TRUE(Active<Unit::Bullet::PullBot>().empty());
            EXPECT_TRUE(Active<Unit::Explosion::BaseExplosion>().empty()) << "no blast after the restart";
            continue;
        }
        TickSeconds(1.2);
        EXPECT_TRUE(Active<Unit::Bullet::BotArm>().empty()) << "arms back in the pool";
        int hurt = 0;
        for (EnemyController* e : near)
            hurt += e->currentHealthPoint < 100 ? 1 : 0;
        // A lower bound, so the check does not depend on exactly how many enemies the arms brought
        // close enough.
        EXPECT_GE(hurt, 2) << "the dragged ones are in the blast";
        for (EnemyController* e : near)
            EXPECT_FLOAT_EQ(e->speed, e->originSpeed) << "walking on at full speed";
        // The next pass counts bots and arms across the whole world, so this pass must leave
        // nothing behind.
        Towers().PushTower(tower);
        for (EnemyController* e : near)
            e->go().SetActive(false);
        target->go().SetActive(false);
        TickSeconds(1.2);
    }
}

}  // namespace
}  // namespace Unit::Tower
