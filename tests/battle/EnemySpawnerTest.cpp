/*
 * Checks how the spawner hands out enemies by kind, takes them back and reuses them. GetEnemy
 * raises the count of active enemies and PushEnemy lowers it, so the tests read that count
 * together with the idle lists. An enemy from GetEnemy is not yet walking, while the fixture's
 * Spawn gives one that is.
 */
#include "battle/EnemySpawner.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/BattleFixture.h"
#include "engine/Log.h"

namespace battle_test {
namespace {

class EnemySpawnerTest : public BattleTest {
protected:
    EnemySpawner* spawner = nullptr;
    void SetUp() override {
        BattleTest::SetUp();
        StraightLine(10);
        spawner = EnemySpawner::Instance();
    }
};

TEST_F(EnemySpawnerTest, KindsAboveTheLastAreServedAsTheLast) {
    struct Case {
        int asked, served;
    };
    // Asking for 30 gives kind 22, the last one. None of the three is returned, so the active
    // count below is 3.
    for (const Case c : {Case{0, 0}, Case{22, 22}, Case{30, 22}}) {
        EnemyController* e = spawner->GetEnemy(c.asked);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->id, c.served);
        EXPECT_TRUE(e->go().activeInHierarchy());
        EXPECT_EQ(e->go().Parent(), &spawner->go());
        EXPECT_FALSE(e->isMoving);  // handed out, not yet placed
    }
    EXPECT_EQ(Game().NumberOfEnemyActive, 3);
    engine::LogCapture log;
    // A negative kind is refused with null and one logged error, not raised to 0.
    EXPECT_EQ(spawner->GetEnemy(-1), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1u);
}

TEST_F(EnemySpawnerTest, AWarmedPoolHandsOutItsIdleInstanceBeforeMakingAnother) {
    for (int id : {0, 5, 22}) {
        spawner->PushEnemy(spawner->GetEnemy(id));
        EXPECT_EQ(spawner->IdleCount(id), 1u);
    }
    EXPECT_EQ(Game().NumberOfEnemyActive, 0);
    // Noted before the calls below empty the list, to prove that the first enemy handed out is
    // this very instance.
    const EnemyController* pooled = spawner->poolEnemy[5].back().Get();
    EnemyController* first = spawner->GetEnemy(5);
    EnemyController* second = spawner->GetEnemy(5);
    EXPECT_EQ(first, pooled);
    EXPECT_NE(second, first);
    EXPECT_EQ(spawner->IdleCount(5), 0u);
    spawner->PushEnemy(first);
    spawner->PushEnemy(first);  // listed once however often it is returned
    EXPECT_EQ(spawner->IdleCount(5), 1u);
}

TEST_F(EnemySpawnerTest, AReusedEnemyComesBackAsNewAndWalksAFreshlyChosenLine) {
    Game().InsertLinePoint(1, {{0, 5, 0}, {10, 5, 0}});
    Game().NumberOfLine = 2;
    std::set<float> startHeights;
    // The line is chosen at random, so one round proves little. If both lines are equally likely,
    // twenty rounds miss one of them about once in 500,000 runs.
    for (int round = 0; round < 20; ++round) {
        EnemyController* e = Spawn(3);
        startHeights.insert(e->go().Position().y);
        EXPECT_TRUE(e->isMoving);
        EXPECT_FLOAT_EQ(e->currentHealthPoint, kind.health);
        EXPECT_FLOAT_EQ(e->speed, kind.speed);
        EXPECT_EQ(e->myRenderer->color, engine::Color::White());
        EXPECT_FALSE(e->myRenderer->flipX);
        EXPECT_TRUE(e->status.empty());
        EXPECT_EQ(e->go().layer(), EnemyController::kAliveLayer);
        EXPECT_FLOAT_EQ(e->healthBar->fillAmount, 1);
        EXPECT_EQ(e->IndexOfTargetPoint(), 1);
        // What a battle does to it before it goes back.
        Tick(10);
        e->TakeDamage(30);
        e->speed = 0.2f;
        e->myRenderer->color = engine::Color(0.4f, 0.6f, 1);
        e->myRenderer->flipX = true;
        e->status.emplace_back(e->go().AddComponent<Unit::Enemy::EnemyStatus>());
        spawner->PushEnemy(e);
        EXPECT_EQ(e->animationState, AnimState::None);
        EXPECT_EQ(e->GetDistance(), 0);
        // Still one after each round: the same instance goes round, and no second one is made.
        EXPECT_EQ(spawner->IdleCount(3), 1u);
    }
    EXPECT_EQ(startHeights, (std::set<float>{0, 5}));  // both lines were walked
}

}  // namespace
}  // namespace battle_test
