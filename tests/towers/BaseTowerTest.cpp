/*
 * Checks the targeting and reload cycle the towers share. Enemies that pass the type filter join a
 * tower's sight list in the order they enter its range, the head of the list becomes the target,
 * and an attack starts a reload that runs on game time. The tests move enemies by hand, tick, and
 * read the result from health points, the sight list and the current target. Since entering and
 * leaving range take effect during ticks, the number of ticks before each check matters.
 */
#include "towers/BaseTower.h"

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "towers/TowerField.h"

namespace Unit::Tower {
namespace {

class BaseTowerTest : public cktest::TowerField {};

TEST_F(BaseTowerTest, OnlyTheTypesOfTheFilterAreSeenAndShot) {
    struct Case {
        std::vector<ENEMY_TYPE> filter;
        ENEMY_TYPE enemy;
        bool seen;
    };
    const Case cases[] = {
        {{ENEMY_TYPE::NORMAL}, ENEMY_TYPE::FLY, false},
        {{ENEMY_TYPE::NORMAL}, ENEMY_TYPE::NORMAL, true},
        {{ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY}, ENEMY_TYPE::FLY, true},
    };
    for (const Case& c : cases) {
        EnemyController* enemy = Enemy({3, 0}, c.enemy);
        // The range of 1.5 leaves the enemy outside at x = 3 and takes it in at x = 1.
        BaseTower* tower = Tower({0, 0}, 1.5f, c.filter);
        Tick();
        EXPECT_FALSE(InSight(*tower, enemy)) << "outside the range";
        // The enemy walks through the range.
        enemy->go().SetPosition({1, 0, 0});
        Tick(2);
        EXPECT_EQ(InSight(*tower, enemy), c.seen);
        EXPECT_EQ(tower->currentTarget.Get() == enemy, c.seen);
        // One hit of 10 from 100 health; an enemy the filter rejects loses nothing.
        EXPECT_EQ(enemy->currentHealthPoint, c.seen ? 90 : 100);
        // Both are switched off so that they can't see or shoot anything in the next case.
        enemy->go().SetActive(false);
        tower->go().SetActive(false);
    }
}

TEST_F(BaseTowerTest, TheEarliestEnteredEnemyIsTheTargetUntilItLeaves) {
    // Range 2, damage 1 and a reload of 100 s, so the target is never killed and only its leaving
    // can change it.
    BaseTower* tower = Tower({0, 0}, 2, {ENEMY_TYPE::NORMAL}, 1, 100);
    // The farthest of the three enters first, so choosing by distance would pick a different
    // target.
    EnemyController* a = Enemy({1.8f, 0});
    Tick();
    EnemyController* b = Enemy({1.2f, 0});
    Tick();
    EnemyController* c = Enemy({0.2f, 0});  // the closest, but the last in
    Tick(2);
    ASSERT_EQ(tower->enemyInSight.size(), 3u);
    EXPECT_EQ(tower->currentTarget.Get(), a);

    // A leaves: the target is cleared at its leave and the next cycle takes the new head.
    a->go().SetPosition({5, 0, 0});
    Tick();
    EXPECT_FALSE(InSight(*tower, a));
    EXPECT_EQ(tower->currentTarget.Get(), b);
    (void)c;
}

TEST_F(BaseTowerTest, ADyingTargetMayBeChosenForOneCycleAndTheHitDoesNothing) {
    EnemyController* a = Enemy({0.5f, 0});
    EnemyController* b = Enemy({-0.5f, 0});
    // Creation order matters here: this tower has to update before the second for A to be dying
    // when the second one chooses.
    Tower({0, 0}, 2, {ENEMY_TYPE::NORMAL}, 100);  // updates first: it kills A
    BaseTower* second = Tower({0, 0}, 2, {ENEMY_TYPE::NORMAL}, 10);
    Tick();  // the killer updates first and kills A; A is still the head for the second tower
    EXPECT_EQ(a->animationState, EnemyController::AnimationState::Die);
    EXPECT_EQ(second->currentTarget.Get(), a);
    // The shot at the dying enemy still uses up the attack, which is why B keeps its full health.
    EXPECT_FALSE(second->IsReady());
    EXPECT_EQ(b->currentHealthPoint, 100);
    Tick();  // A's leave arrives
    EXPECT_FALSE(InSight(*second, a));
    EXPECT_EQ(second->currentTarget.Get(), b);
}

TEST_F(BaseTowerTest, ReloadRunsOnGameTimeAndStandsStillWhilePaused) {
    EnemyController* enemy = Enemy({0.5f, 0}, ENEMY_TYPE::NORMAL, 1000);
    BaseTower* tower = Tower({0, 0}, 2, {ENEMY_TYPE::NORMAL}, 10, 0.5f);
    // Three hits of 10 take 1000 down to 970, with the next attack due at 1.5 s.
    TickSeconds(1.1);  // attacks at 0, 0.5 and 1.0 s
    EXPECT_EQ(enemy->currentHealthPoint, 970);
    EXPECT_TRUE(tower->IsInvoking("ReadyToAttack"));
    engine::Time::timeScale = 0;
    // Two seconds would cover four reloads if the timer ran on real time.
    TickSeconds(2);
    EXPECT_EQ(enemy->currentHealthPoint, 970);
    engine::Time::timeScale = 1;
    // Game time goes from 1.1 to 1.6 s, past the attack due at 1.5, so exactly one more hit lands.
    TickSeconds(0.5);
    EXPECT_EQ(enemy->currentHealthPoint, 960);
}

TEST_F(BaseTowerTest, AWebbedTowerKeepsItsListAndItsReloadButDoesNotAttack) {
    EnemyController* a = Enemy({0.5f, 0});
    BaseTower* tower = Tower({0, 0}, 2, {ENEMY_TYPE::NORMAL}, 10, 0.5f);
    Tick();
    ASSERT_EQ(a->currentHealthPoint, 90);
    tower->isDisable = true;
    EnemyController* b = Enemy({-0.5f, 0});
    a->go().SetPosition({5, 0, 0});
    // Twice the reload time, so the tower would have hit B if being disabled did not hold it back.
    TickSeconds(1);
    EXPECT_FALSE(InSight(*tower, a));
    EXPECT_TRUE(InSight(*tower, b));
    EXPECT_EQ(b->currentHealthPoint, 100);
    EXPECT_TRUE(tower->IsReady()) << "the pending reload completed";
    tower->isDisable = false;
    // The reload is already over, so one tick is enough for the attack on B.
    Tick();
    EXPECT_EQ(b->currentHealthPoint, 90);
}

TEST_F(BaseTowerTest, ADeactivatedTowerIsOutOfPlay) {
    Enemy({0.5f, 0});
    BaseTower* tower = Tower({0, 0}, 2);
    Tick();
    ASSERT_TRUE(tower->currentTarget);
    ASSERT_TRUE(tower->IsInvoking("ReadyToAttack"));
    // No tick follows: the checks below require the reload, sight list and target to be cleared
    // within this call.
    tower->go().SetActive(false);
    EXPECT_FALSE(tower->canAttack);
    EXPECT_FALSE(tower->IsInvoking());
    EXPECT_TRUE(tower->enemyInSight.empty());
    EXPECT_FALSE(tower->currentTarget);
}

}  // namespace
}  // namespace Unit::Tower
