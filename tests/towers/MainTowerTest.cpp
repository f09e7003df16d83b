/*
 * Exercises the four main towers directly, without the menu: their modes, shots, skills, pooling
 * and body animation. Main takes a tower from the pool, overwrites its range, reload and damage
 * and makes it live, after which ticks let it find targets and fire. OnMakeAction changes the mode
 * or flips the automatic skill, Attack starts a shot and OnAttack releases it. Since the pool
 * hands the same tower out again, loops over several cases return the tower and deactivate the
 * enemies before the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/BulletSpawner.h"
#include "effects/ElipseBullet.h"
#include "effects/ElipseLightingComponent.h"
#include "effects/FrozenBullet.h"
#include "effects/Phoenix.h"
#include "effects/SentinelBot.h"
#include "effects/SlowBullet.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "towers/AlchemyTower.h"
#include "towers/AutobotTower.h"
#include "towers/RaTower.h"
#include "towers/ThunderTower.h"
#include "towers/TowerField.h"

namespace Unit::Tower {
namespace {

using Unit::Bullet::SentinelBot;

class MainTowerTest : public cktest::TowerField {
protected:
    // The default reload of 60 s keeps a second automatic shot out of these short tests. The
    // figures are written before MakeLive, so the tower goes live with them, and Kind may be a
    // base such as MainTower when a test covers several towers.
    template <typename Kind>
    Kind* Main(int k, float range = 3, float reload = 60) {
        auto* tower = dynamic_cast<Kind*>(Towers().GetTower(k, 5, 1));
        EXPECT_NE(tower, nullptr);
        tower->rangeRadius = range;
        tower->reloadTime = reload;
        tower->damage = 10;
        MakeLive(*tower);
        return tower;
    }
    static std::vector<SentinelBot*> Sentinels() {
        std::vector<SentinelBot*> out;
        engine::World::Get().FindObjectsOfType(out);
        return out;
    }
    // The sparks stay in the ring's list when they are spent and are merely deactivated, so the
    // active ones have to be counted.
    static int SparksOut(const ThunderTower& t) {
        int n = 0;
        for (const auto& s : t.myBullet->myComponent)
            n += s->go().activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(MainTowerTest, AFreshAutobotIsInMineModeWithItsTemplatesReloadUntilAModeIsChosen) {
    auto* bot = Main<AutobotTower>(3, 3, 2.5f);
    // Mode m reloads in reload_time[m] seconds: mode 3 gives 4, and mode 2 later gives 3. In
    // between, Init returns the tower to mode 0 but leaves the 4 standing instead of taking entry
    // 0, which is 1.
    bot->reload_time = {1, 2, 3, 4};
    bot->OnMakeAction(3);
    bot->Init();  // a new build over the same instance
    EXPECT_EQ(bot->ModeInForce(), 0);
    EXPECT_FLOAT_EQ(bot->reloadTime, 4) << "Init keeps the reload the tower has";
    bot->OnMakeAction(2);
    EXPECT_EQ(bot->ModeInForce(), 2);
    EXPECT_FLOAT_EQ(bot->reloadTime, 3);
}

TEST_F(MainTowerTest, SentinelsStopAtTheLimitAndOneThatBlowsUpFreesAPlace) {
    EnemyController* enemy = Enemy({2.5f, 0});
    auto* bot = Main<AutobotTower>(3);
    bot->maxNumOfSentinel = 3;
    // Damage is looked up by mode, so with 40 in entry 3 alone, a sentinel carrying 40 proves that
    // the right entry was used and not the 10 set by Main.
    bot->damages = {0, 0, 0, 40};
    bot->OnMakeAction(3);
    Tick();
    ASSERT_EQ(bot->currentTarget.Get(), enemy);
    // Attack and OnAttack are called by hand because the tower's own reload would allow just one
    // release. Three fill the limit and the fourth must leave the list unchanged.
    for (int release = 0; release < 4; ++release) {
        bot->Attack();
        bot->OnAttack();
    }
    EXPECT_EQ(bot->myBot.size(), 3u) << "the fourth release launches nothing";
    EXPECT_EQ(Sentinels().size(), 3u);
    Sentinels().front()->Explode();
    // The tower's list drops from 3 to 2 by the end of this tick, which makes room for the release
    // that follows.
    Tick();
    EXPECT_EQ(bot->myBot.size(), 2u);
    bot->Attack();
    bot->OnAttack();
    EXPECT_EQ(bot->myBot.size(), 3u);
    EXPECT_FLOAT_EQ(bot->myBot.back()->damage, 40);
}

TEST_F(MainTowerTest, ARallyMovesEverySentinelOutAndTheirPostsKeepTheirSpread) {
    Enemy({2.5f, 0});
    auto* bot = Main<AutobotTower>(3);
    bot->maxNumOfSentinel = 2;
    bot->OnMakeAction(3);
    // The flag's starting place matters for the sums below: moving from (0, -2) to (3, 1) shifts
    // it by 3 in both x and y.
    bot->flag->go().SetPosition({0, -2, -0.2f});
    Tick();
    for (int i = 0; i < 2; ++i) {
        bot->Attack();
        bot->OnAttack();
    }
    TickSeconds(1);
    // The posts are copied before the flag moves, so each bot can be compared with its own old
    // post. A shift by the same amount keeps the distance between the bots.
    std::vector<engine::Vec3> posts;
    for (const auto& s : bot->myBot)
        posts.push_back(s->posToRallyPoint);
    bot->flag->Show();
    bot->flag->PlantAt({3, 1, 0});
    for (size_t i = 0; i < bot->myBot.size(); ++i) {
        const SentinelBot* s = bot->myBot[i].Get();
        EXPECT_EQ(s->myState, SentinelBot::AI_STATE::RALLY);
        EXPECT_NEAR(s->posToRallyPoint.x, posts[i].x + 3, 1e-4f);
        EXPECT_NEAR(s->posToRallyPoint.y, posts[i].y + 3, 1e-4f);
    }
    TickSeconds(3.1);
    EXPECT_FALSE(bot->flag->go().activeSelf());
}

// The number of bottles is the smaller of enemies in sight and maxTarget: 2 enemies with a limit
// of 4 give 2, while 5 with a limit of 3 give 3.
TEST_F(MainTowerTest, AVolleyReachesTheFirstEnemiesOfTheRangeUpToTheLimit) {
    struct Case {
        int mode, enemies, maxTarget;
        size_t bottles;
    };
    for (const Case c : {Case{1, 2, 4, 2}, Case{0, 5, 3, 3}}) {
        std::vector<EnemyController*> foes;
        for (int i = 0; i < c.enemies; ++i)
            foes.push_back(Enemy({-1.0f + 0.4f * static_cast<float>(i), -1}));
        auto* alchemy = Main<AlchemyTower>(1);
        alchemy->maxTarget = c.maxTarget;
        // Both tables are indexed by mode: slow bottles last 2 s and frozen ones 1.5 s. They are
        // filled before the mode is chosen and the volley released.
        alchemy->duration = {2, 1.5f};
        alchemy->slowScale = 0.3f;
        alchemy->shatterRate = 10;
        alchemy->OnMakeAction(c.mode);
        Tick();
        alchemy->OnAttack();
        // The frozen bullet is a kind of slow bullet, so one search finds the bottles of both
        // modes, and the cast below tells them apart.
        std::vector<Unit::Bullet::SlowBullet*> out;
        engine::World::Get().FindObjectsOfType(out);
        ASSERT_EQ(out.size(), c.bottles) << c.mode;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i]->target.Get(), alchemy->enemyInSight[i].Get());
            auto* frozen = dynamic_cast<Unit::Bullet::FrozenBullet*>(out[i]);
            EXPECT_EQ(frozen != nullptr, c.mode == 1);
            EXPECT_FLOAT_EQ(out[i]->timeSlow, c.mode == 1 ? 1.5f : 2.0f);
            if (frozen) {
                EXPECT_EQ(frozen->shatterRate, 10);
            }
        }
        // Bottles still in flight would be counted in the next case's search, so they go back to
        // their pool along with the tower.
        Unit::Bullet::BulletSpawner::Instance()->PushAllBullets();
        Towers().PushTower(alchemy);
        for (EnemyController* e : foes)
            e->go().SetActive(false);
        TickSeconds(1.1);
    }
}

TEST_F(MainTowerTest, TheBoltLeavesFromTheRodOnTheTargetsSide) {
    struct Case {
        float degrees;
        int point;
    };
    // The rods share the circle in three sectors of 120 degrees: from -90 up to but not including
    // 30 is rod 1, from 30 up to 150 is rod 2, and the rest is rod 0. The cases sit on and beside
    // each border, such as 29.9 and 30.
    for (const Case c : {Case{90, 2}, Case{-90, 1}, Case{180, 0}, Case{-91, 0}, Case{29.9f, 1}, Case{30, 2},
                         Case{149, 2}, Case{150, 0}, Case{0, 1}}) {
        EXPECT_EQ(ThunderTower::FirePointFor(c.degrees), c.point) << c.degrees;
    }
}

TEST_F(MainTowerTest, TheBoltGrowsAPointEveryStepAndStrikesWhenItReachesTheEnemy) {
    EnemyController* enemy = Enemy({0, 2.5f}, ENEMY_TYPE::NORMAL, 100);
    auto* thunder = Main<ThunderTower>(2);
    thunder->OnMakeAction(5);  // no discharge in the way
    ASSERT_EQ(thunder->numOfStep, 6);
    // Sounds made before the bolt are dropped, so the count at the end covers this bolt alone.
    engine::Audio::Silent()->ClearHistory();
    Tick();
    engine::LineRenderer* line = thunder->myLighting.Get();
    EXPECT_TRUE(line->go().activeSelf());
    EXPECT_TRUE(thunder->glows[2]->activeSelf()) << "the top rod for a target above";
    // 0.02 s is two ticks.
    std::vector<int> counts;
    // The bolt starts with 2 points and gains one every two ticks, so five readings run from 2 to
    // 6. Health is read beside each count below 6, and the last two ticks of the loop let the full
    // bolt strike: 100 - 10 = 90.
    for (int i = 0; i < 5; ++i) {
        counts.push_back(line->positionCount());
        if (line->positionCount() < 6) {
            EXPECT_FLOAT_EQ(enemy->currentHealthPoint, 100) << "not before it arrives";
        }
        Tick(2);
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_FLOAT_EQ(enemy->currentHealthPoint, 90);
    Tick();
    EXPECT_FALSE(line->go().activeSelf());
    EXPECT_FALSE(thunder->glows[2]->activeSelf());
    int cracks = 0;  // the bolt is heard once, from the tower's own source
    for (std::string_view h : engine::Audio::Silent()->History())
        cracks += h == "thunder_bolt";
    EXPECT_EQ(cracks, 1);
}

// Switching automatic use off stops the skill from firing but not its cooldown from running. After
// 2.1 s of a 2 s cooldown it is ready, it stays ready for another second, and it goes off in the
// tick after the switch is turned on.
TEST_F(MainTowerTest, AHeldBackSkillWaitsOutItsCooldownAndGoesOffAtOnceWhenSwitchedOn) {
    struct Case {
        int k;
    };
    for (const Case c : {Case{2}, Case{0}}) {
        EnemyController* enemy = Enemy({1.5f, 0});
        auto* tower = dynamic_cast<MainTower*>(Towers().GetTower(c.k, 5, 1));
        tower->rangeRadius = 3;
        tower->reloadTime = 60;
        // The cooldown belongs to the concrete tower types, so both casts are tried and the one
        // that fails is passed over.
        if (auto* t = dynamic_cast<ThunderTower*>(tower)) t->skillCooldown = 2;
        if (auto* r = dynamic_cast<RaTower*>(tower)) r->skillCooldown = 2;
        MakeLive(*tower);
        Tick();
        EXPECT_EQ(tower->SkillReadyState(), 0) << c.k << ": used at the first frame with a target";
        tower->OnMakeAction(5);
        EXPECT_EQ(tower->AutoCastState(), 0);
        TickSeconds(2.1);
        EXPECT_EQ(tower->SkillReadyState(), 1) << c.k << ": the cooldown still completes";
        TickSeconds(1);
        EXPECT_EQ(tower->SkillReadyState(), 1) << c.k << ": held back";
        tower->OnMakeAction(5);
        Tick();
        EXPECT_EQ(tower->SkillReadyState(), 0) << c.k << ": fired at once";
        Towers().PushTower(tower);
        enemy->go().SetActive(false);
        Tick();
    }
}

TEST_F(MainTowerTest, EachSparkOfTheRingHurtsTheFirstEnemyItTouches) {
    // The enemy stands about 1.24 away, beyond the range of 0.5, so whatever health it loses comes
    // from the ring.
    auto* thunder = Main<ThunderTower>(2, 0.5f);  // the enemy is out of the bolts' reach
    thunder->OnMakeAction(5);                     // released by hand
    const size_t sparks = thunder->myBullet->myComponent.size();
    ASSERT_GE(sparks, 8u);
    // One enemy just outside the ring to the right, in the path of the sparks on that side.
    EnemyController* enemy = Enemy({1.2f, 0.3f}, ENEMY_TYPE::NORMAL, 1000);
    thunder->myBullet->damage = 7;
    // Init on the ring sends out all the sparks at once, which stands in for the skill being used.
    // Its damage is set first so that they carry it.
    thunder->myBullet->Init();
    EXPECT_EQ(SparksOut(*thunder), static_cast<int>(sparks));
    TickSeconds(thunder->myBullet->timeLive + 0.1);
    EXPECT_EQ(SparksOut(*thunder), 0);
    const float taken = 1000 - enemy->currentHealthPoint;
    EXPECT_GT(taken, 0);
    // Each hit costs 7, so the loss must divide evenly by 7. Staying under half the ring's total,
    // 28 for a ring of 8, shows that sparks going the other way did not hit.
    EXPECT_FLOAT_EQ(std::fmod(taken, 7.0f), 0) << "whole sparks, each once";
    EXPECT_LT(taken, 7.0f * static_cast<float>(sparks) / 2);
}

TEST_F(MainTowerTest, ClearingTheTowerMidBoltAndMidDischargeLeavesNothingRunning) {
    EnemyController* enemy = Enemy({0, 2.5f}, ENEMY_TYPE::NORMAL, 1000);
    auto* thunder = Main<ThunderTower>(2);
    thunder->skillCooldown = 30;
    Tick();  // the bolt starts and the ring goes out
    ASSERT_EQ(thunder->SkillReadyState(), 0);
    ASSERT_GT(SparksOut(*thunder), 0);
    ASSERT_TRUE(thunder->myLighting->go().activeSelf());
    const float before = enemy->currentHealthPoint;
    // The tower is pooled while both effects are under way. The second that follows would be long
    // enough for a bolt still running to strike, so unchanged health shows that it was stopped.
    Towers().PushTower(thunder);
    TickSeconds(1);
    EXPECT_EQ(SparksOut(*thunder), 0);
    EXPECT_FALSE(thunder->myLighting->go().activeSelf());
    EXPECT_FLOAT_EQ(enemy->currentHealthPoint, before) << "the bolt being drawn never strikes";
    // Built again, it starts clean: the switch on, the skill ready.
    BaseTower* again = Towers().GetTower(2, 5, 1);
    EXPECT_EQ(again, thunder);
    MakeLive(*again);
    EXPECT_EQ(thunder->AutoCastState(), 1);
    // Only about a second of the 30 s cooldown has passed, so the skill can be ready again only
    // because a new build resets it.
    EXPECT_EQ(thunder->SkillReadyState(), 1);
}

TEST_F(MainTowerTest, TheSwoopIsAimedThroughTheFirstFiveEnemiesInSight) {
    struct Case {
        int enemies;
        size_t aimed;
    };
    for (const Case c : {Case{7, 5}, Case{3, 3}, Case{5, 5}}) {
        std::vector<EnemyController*> foes;
        // The enemies stand half a unit apart; even the farthest, at (-2, -1), is about 2.24 away
        // and so inside the range of 3.
        for (int i = 0; i < c.enemies; ++i)
            foes.push_back(Enemy({-2.0f + 0.5f * static_cast<float>(i), -1}));
        auto* ra = Main<RaTower>(0);
        ra->OnMakeAction(5);  // automatic strikes off: aim by hand
        Tick();
        ASSERT_EQ(ra->enemyInSight.size(), static_cast<size_t>(c.enemies));
        // The call flips the switch, so this second one turns it back on. The tick in between
        // filled enemyInSight while the strike was held back, and the next tick strikes along that
        // list.
        ra->OnMakeAction(5);
        Tick();
        const auto& aimed = ra->myBullet->Aimed();
        ASSERT_EQ(aimed.size(), c.aimed) << c.enemies;
        for (size_t i = 0; i < aimed.size(); ++i)
            EXPECT_EQ(aimed[i].Get(), ra->enemyInSight[i].Get());
        EXPECT_TRUE(ra->myBullet->usingSkill);
        Towers().PushTower(ra);
        EXPECT_FALSE(ra->myBullet->usingSkill) << "a pooled tower's bird stops its swoop";
        for (EnemyController* e : foes)
            e->go().SetActive(false);
        Tick();
    }
}

TEST_F(MainTowerTest, TheBodyShowsTheBuildTheShotAndTheSkill) {
    struct Case {
        int k;
        const char* firstFrame;  // a target is in range from the start
    };
    // The thunder and phoenix towers use their skill at the first frame with a target, and the
    // shot fired in that frame does not cut it short; the others start their shot.
    for (const Case c : {Case{2, "skill"}, Case{0, "skill"}, Case{1, "attack"}, Case{3, "attack"}}) {
        EnemyController* enemy = Enemy({1.5f, 0});
        auto* tower = dynamic_cast<MainTower*>(Towers().GetTower(c.k, 5, 1));
        tower->rangeRadius = 3;
        tower->reloadTime = 60;
        if (auto* t = dynamic_cast<ThunderTower*>(tower)) t->skillCooldown = 30;
        if (auto* r = dynamic_cast<RaTower*>(tower)) r->skillCooldown = 30;
        // A new alchemy tower takes its reload from this table, so setting reloadTime alone would
        // not hold off its second shot.
        if (auto* a = dynamic_cast<AlchemyTower*>(tower)) a->reload_time = {60, 60};
        engine::Animator* body = tower->myAnimator.Get();
        ASSERT_TRUE(body && body->HasController()) << c.k;
        MakeLive(*tower);
        EXPECT_EQ(body->CurrentState(), "init") << c.k << ": a finished build";
        Tick();
        EXPECT_EQ(body->CurrentState(), c.firstFrame) << c.k;
        // A shot called during the skill or another shot must not restart or replace the animation
        // that is playing.
        tower->Attack();
        EXPECT_EQ(body->CurrentState(), c.firstFrame) << c.k << ": a shot meanwhile";
        TickSeconds(1);
        EXPECT_EQ(body->CurrentState(), "idle") << c.k;
        tower->Attack();
        EXPECT_EQ(body->CurrentState(), "attack") << c.k << ": a later shot";
        Towers().PushTower(tower);
        enemy->go().SetActive(false);
        Tick();
    }
}

TEST_F(MainTowerTest, TheBodyShowsTheModeInForce) {
    struct Case {
        int k, mode;
        const char* idle;
        const char* attack;
    };
    // The alchemy still's brew and the bot waiting in the autobot's chute.
    for (const Case c :
         {Case{1, 1, "idle_frozen", "attack_frozen"}, Case{3, 1, "idle_octo", "attack_octo"},
          Case{3, 2, "idle_trap", "attack_trap"}, Case{3, 3, "idle_sentinel", "attack_sentinel"}}) {
        // Any of the main towers will do here, so the base type is asked for and the body is
        // reached through it.
        auto* tower = Main<MainTower>(c.k);
        engine::Animator* body = tower->myAnimator.Get();
        TickSeconds(1);
        EXPECT_EQ(body->CurrentState(), "idle") << c.k;
        tower->OnMakeAction(c.mode);
        EXPECT_EQ(body->CurrentState(), c.idle);
        tower->Attack();
        EXPECT_EQ(body->CurrentState(), c.attack);
        // Back to mode 0 in the middle of a shot: that shot keeps its look and its release.
        tower->OnMakeAction(0);
        EXPECT_EQ(body->CurrentState(), c.attack);
        TickSeconds(0.5);
        // The switch made during the shot has changed the mode but not yet the look: the body
        // rests in the old mode's idle, and the next shot is the first to show mode 0. A switch
        // made at rest, as above, shows at once.
        EXPECT_EQ(body->CurrentState(), c.idle);
        tower->Attack();
        EXPECT_EQ(body->CurrentState(), "attack") << c.idle << ": the next shot is mode 0's";
        // The old mode is chosen again so that the new build has something to clear; it must end
        // in the plain "idle".
        tower->OnMakeAction(c.mode);
        MakeLive(*tower);  // a new build starts in mode 0
        EXPECT_EQ(body->CurrentState(), "init");
        TickSeconds(1);
        EXPECT_EQ(body->CurrentState(), "idle");
        Towers().PushTower(tower);
    }
}

}  // namespace
}  // namespace Unit::Tower
