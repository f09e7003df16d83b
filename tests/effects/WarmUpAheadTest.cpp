// The warm-up makes a full field's worth of each kind before play: one is returned to its pool
// as before, the rest wait aside and are handed out, in the order made, only when the idle list
// is empty, so play then makes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/EffectTemplates.h"
#include "content/WarmUpSizes.h"
#include "effects/BulletSpawner.h"
#include "effects/ExplosionSpawner.h"
#include "effects/StatusSpawner.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "engine/World.h"
#include "towers/TowerField.h"

namespace {

using Unit::Bullet::BulletSpawner;
using Unit::Explosion::ExplosionSpawner;
using Unit::Status::StatusSpawner;

// One pool seen the same way: warm it with `count` of kind `id`, take one, return one, and read
// its idle and made-ahead counts.
struct PoolCase {
    const char* name;
    int id;
    std::function<void(int id, int count)> warm;
    std::function<engine::GameObject*(int id)> take;
    std::function<void(engine::GameObject*)> give;
    std::function<size_t(int id)> idle;
    std::function<size_t(int id)> ahead;
    double rest;  // seconds a returned one waits before it is listed
};

std::vector<PoolCase> Cases() {
    return {
        {"projectiles", content::BulletId::kArrow,
         [](int id, int count) {
             BulletSpawner& p = *BulletSpawner::Instance();
             content::AddBulletWarmUp(p);
             p.warmUpCount[static_cast<size_t>(id)] = count;
             p.WarmUp();
         },
         [](int id) {
             auto* b = BulletSpawner::Instance()->GetBullet(id);
             return b ? &b->go() : nullptr;
         },
         [](engine::GameObject* o) {
             BulletSpawner::Instance()->PushBullet(o->GetComponent<Unit::Bullet::BaseBullet>());
         },
         [](int id) { return BulletSpawner::Instance()->IdleCount(id); },
         [](int id) { return BulletSpawner::Instance()->AheadCount(id); }, BulletSpawner::kReturnDelay},
        {"explosions", content::ExplosionId::kBombBlast,
         [](int id, int count) {
             ExplosionSpawner& x = *ExplosionSpawner::Instance();
             StatusSpawner& s = *StatusSpawner::Instance();
             content::AddEffectWarmUp(x, s);
             x.warmUpCount[static_cast<size_t>(id)] = count;
             x.WarmUp();
         },
         [](int id) {
             auto* e = ExplosionSpawner::Instance()->GetExplosion(id);
             return e ? &e->go() : nullptr;
         },
         [](engine::GameObject* o) {
             ExplosionSpawner::Instance()->PushExplosion(o->GetComponent<Unit::Explosion::BaseExplosion>());
         },
         [](int id) { return ExplosionSpawner::Instance()->IdleCount(id); },
         [](int id) { return ExplosionSpawner::Instance()->AheadCount(id); }, 0.0},
        {"statuses", content::StatusId::kWeb,
         [](int id, int count) {
             ExplosionSpawner& x = *ExplosionSpawner::Instance();
             StatusSpawner& s = *StatusSpawner::Instance();
             content::AddEffectWarmUp(x, s);
             s.warmUpCount[static_cast<size_t>(id)] = count;
             s.WarmUp();
         },
         [](int id) {
             auto* s = StatusSpawner::Instance()->GetStatus(id);
             return s ? &s->go() : nullptr;
         },
         [](engine::GameObject* o) {
             StatusSpawner::Instance()->PushStatus(o->GetComponent<Unit::Status::BaseStatus>());
         },
         [](int id) { return StatusSpawner::Instance()->IdleCount(id); },
         [](int id) { return StatusSpawner::Instance()->AheadCount(id); }, StatusSpawner::kReturnDelay},
    };
}

class WarmUpAheadTest : public cktest::TowerField, public testing::WithParamInterface<size_t> {
protected:
    PoolCase Case() const { return Cases()[GetParam()]; }
};

TEST_P(WarmUpAheadTest, TheRestWaitAsideAndGoOutInTheOrderMadeOnlyWhenNoneIsIdle) {
    const PoolCase c = Case();
    constexpr int kCount = 4;
    c.warm(c.id, kCount);
    TickSeconds(c.rest + 0.1);
    EXPECT_EQ(c.idle(c.id), 1u);
    EXPECT_EQ(c.ahead(c.id), static_cast<size_t>(kCount - 1));

    const size_t objects = world().LiveObjectCount();
    engine::GameObject* idle = c.take(c.id);
    std::vector<engine::GameObject*> aside;
    for (int i = 1; i < kCount; ++i)
        aside.push_back(c.take(c.id));
    EXPECT_EQ(world().LiveObjectCount(), objects) << "nothing new is made";
    EXPECT_EQ(c.ahead(c.id), 0u);
    for (size_t i = 1; i < aside.size(); ++i)
        EXPECT_LT(aside[i - 1]->Ref().index, aside[i]->Ref().index) << "in the order made";
    for (engine::GameObject* o : aside)
        EXPECT_NE(o, idle);

    // Returned, they come back through the idle list as any other; only past them is one made.
    c.give(aside.front());
    TickSeconds(c.rest + 0.1);
    EXPECT_EQ(c.idle(c.id), 1u);
    EXPECT_EQ(c.take(c.id), aside.front());
    ASSERT_NE(c.take(c.id), nullptr);
    EXPECT_GT(world().LiveObjectCount(), objects);
}

TEST_P(WarmUpAheadTest, ACountOfOneOrLessWarmsTheOneAsBefore) {
    const PoolCase c = Case();
    for (int count : {0, 1, -3}) {
        c.warm(c.id, count);
        TickSeconds(c.rest + 0.1);
        EXPECT_EQ(c.ahead(c.id), 0u) << count;
    }
    EXPECT_GE(c.idle(c.id), 1u);
}

INSTANTIATE_TEST_SUITE_P(Pools, WarmUpAheadTest, testing::Range<size_t>(0, 3),
                         [](const testing::TestParamInfo<size_t>& info) { return Cases()[info.param].name; });

// The shipped maps and missions size every pool for their fullest field.
class WarmUpSizesTest : public cktest::TowerField {};

TEST_F(WarmUpSizesTest, TheShippedFieldSizesEveryKindItCanHoldAtOnce) {
    const content::FieldSize field = content::FullestField();
    ASSERT_GT(field.buildPoints, 0);
    ASSERT_GT(field.waveEnemies, 0);
    BulletSpawner bullets;
    ExplosionSpawner explosions;
    StatusSpawner statuses;
    content::SizeWarmUps(field, bullets, explosions, statuses);
    // A web over every tower while the round before rests; a slow on every enemy of a wave.
    EXPECT_EQ(statuses.warmUpCount[content::StatusId::kWeb], 2 * (field.buildPoints + field.mainPoints));
    EXPECT_GT(statuses.warmUpCount[content::StatusId::kSlow], field.waveEnemies);
    // Archers shoot several arrows a second and each is out for up to two and a half seconds.
    EXPECT_GE(bullets.warmUpCount[content::BulletId::kArrow], 4 * field.buildPoints);
    EXPECT_GE(bullets.warmUpCount[content::BulletId::kFrostArrow], 4 * field.buildPoints);
    for (int id : {content::ExplosionId::kBombBlast, content::ExplosionId::kSparkFlash})
        EXPECT_GE(explosions.warmUpCount[static_cast<size_t>(id)], field.buildPoints) << id;
}

}  // namespace
