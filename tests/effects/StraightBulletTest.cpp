/*
 * Launches a homing bolt at a chosen target and follows it to its hit, to the place where its
 * target died, or straight back to the pool when it has no target.
 */
#include "effects/StraightBullet.h"

#include <gtest/gtest.h>

#include "content/BulletTemplates.h"
#include "effects/BulletSpawner.h"
#include "towers/TowerField.h"

namespace Unit::Bullet {
namespace {

class StraightBulletTest : public cktest::TowerField {
protected:
    // Position, target and tower must be set before Init, which starts the flight from them. The
    // bolt gets no damage of its own here; the 10 a target loses matches the tower's last
    // argument.
    StraightBullet* Launch(engine::Vec2 from, EnemyController* target) {
        BaseTower* shooter = Tower({20, 20}, 0.1f, {ENEMY_TYPE::NORMAL}, 10);
        auto* bolt = dynamic_cast<StraightBullet*>(
            BulletSpawner::Instance()->GetBullet(content::BulletId::kPhoenixBolt));
        bolt->go().SetPosition({from.x, from.y, 0});
        bolt->target = target;
        bolt->myTower = engine::Ref<Unit::Tower::BaseTower>(shooter);
        bolt->Init();
        return bolt;
    }
    // Ticks until the bolt is back in the pool; the seconds it took.
    double UntilReturned(const StraightBullet& bolt) {
        int ticks = 0;
        // Gives up after 600 ticks, ten simulated seconds, so a bolt that never returns fails a
        // check instead of hanging the run.
        while (bolt.go().activeSelf() && ticks < 600) {
            Tick();
            ++ticks;
        }
        return ticks / 60.0;
    }
};

TEST_F(StraightBulletTest, ItHitsItsOwnTargetOnlyAndReturnsATenthOfASecondLater) {
    EnemyController* target = Enemy({2, 0});
    EnemyController* inTheWay = Enemy({1, 0});
    StraightBullet* bolt = Launch({0, 0}, target);
    // Also stops if the bolt returns without a hit; the health check below then fails.
    while (target->currentHealthPoint == 100 && bolt->go().activeSelf())
        Tick();
    EXPECT_EQ(target->currentHealthPoint, 90);
    EXPECT_EQ(inTheWay->currentHealthPoint, 100);
    EXPECT_NEAR(UntilReturned(*bolt), StraightBullet::kReturnDelay, 1.5 / 60);
}

TEST_F(StraightBulletTest, ABoltWhoseTargetDiesFliesToWhereItDiedAndReturnsThere) {
    EnemyController* target = Enemy({3, 0});
    StraightBullet* bolt = Launch({0, 0}, target);
    TickSeconds(0.1);
    target->TakeDamage(1000);  // someone else's kill
    const engine::Vec3 fell = target->go().Position();
    // One tick with the body still in place lets the bolt take note of where its target fell.
    Tick();
    target->go().SetPosition({3, 5, 0});  // the body is moved off; the bolt keeps to the spot
    UntilReturned(*bolt);
    EXPECT_LT((bolt->go().Position() - fell).Length(), 0.2f);
    EXPECT_EQ(target->currentHealthPoint, 0);
}

TEST_F(StraightBulletTest, ALaunchWithoutATargetReturnsAtOnce) {
    StraightBullet* bolt = Launch({0, 0}, nullptr);
    // No tick has run, so the return happens inside Init itself.
    EXPECT_FALSE(bolt->go().activeSelf());
}

}  // namespace
}  // namespace Unit::Bullet
