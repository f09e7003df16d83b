/*
 * Checks the bullet pool's cycle of handing out, taking back, resting and listing as idle, then
 * the warm-up and field clearing that feed the same pool.
 */
#include "effects/BulletSpawner.h"

#include <gtest/gtest.h>

#include "battle/PrepareObject.h"
#include "content/BulletTemplates.h"
#include "towers/TowerField.h"

namespace Unit::Bullet {
namespace {

class BulletSpawnerTest : public cktest::TowerField {
protected:
    void TearDown() override { TowerField::TearDown(); }
    static BulletSpawner& Pool() { return *BulletSpawner::Instance(); }
};

TEST_F(BulletSpawnerTest, AReturnedProjectileRestsASecondAndAFasterLauncherGetsANewOne) {
    const int id = content::BulletId::kArrow;
    BaseBullet* first = Pool().GetBullet(id);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->go().Parent(), &Pool().go());
    Pool().PushBullet(first);
    EXPECT_FALSE(first->go().activeSelf());
    EXPECT_EQ(Pool().IdleCount(id), 0u);
    // The first arrow is still resting, so the pool has to supply another object instead of one
    // just returned.
    BaseBullet* during = Pool().GetBullet(id);
    EXPECT_NE(during, first);
    // Brackets the rest of one second: not listed at 0.9 s, listed at 1.1 s.
    TickSeconds(0.9);
    EXPECT_EQ(Pool().IdleCount(id), 0u);
    TickSeconds(0.2);
    EXPECT_EQ(Pool().IdleCount(id), 1u);
    EXPECT_EQ(Pool().GetBullet(id), first);
    EXPECT_TRUE(first->go().activeSelf());
}

TEST_F(BulletSpawnerTest, TheWarmUpAndTheRestartGoThroughThePool) {
    content::AddBulletWarmUp(Pool());
    engine::GameObject* obj = world().CreateObject("PrepareObject");
    obj->SetActive(false);
    obj->AddComponent<Gameplay::PrepareObject>();
    // Activating this object is what starts the warm-up; the test itself never calls it. The
    // warmed bullets are returned at once, so none is found in play, and they are listed after
    // their rest.
    obj->SetActive(true);
    std::vector<BaseBullet*> active;
    world().FindObjectsOfType(active);
    EXPECT_TRUE(active.empty());
    TickSeconds(1.1);
    for (int id : content::BuiltBulletIds())
        EXPECT_EQ(Pool().IdleCount(id), 1u) << id;

    BaseBullet* flying = Pool().GetBullet(content::BulletId::kArrow);
    Pool().ClearField();
    EXPECT_FALSE(flying->go().activeSelf());
}

}  // namespace
}  // namespace Unit::Bullet
