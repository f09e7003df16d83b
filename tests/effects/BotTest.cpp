/*
 * Drives the three ground devices, mine, spike trap and sentinel, through whole lives on a
 * simulated field. A test takes a device from the bullet pool, sets its damage and any duration,
 * calls Init, and then advances the clock to move it through landing, triggering and return.
 * Results are read from enemy health, layers, animation state and whether the object is still
 * active. The last test clears the pool mid-chain and checks that no blast or routine outlives the
 * clearing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/BulletTemplates.h"
#include "content/EffectTemplates.h"
#include "effects/BulletSpawner.h"
#include "effects/Mine.h"
#include "effects/SentinelBot.h"
#include "effects/SpikeTrap.h"
#include "engine/Scheduler.h"
#include "towers/TowerField.h"

namespace Unit::Bullet {
namespace {

class BotTest : public cktest::TowerField {
protected:
    void SetUp() override {
        TowerField::SetUp();
        content::RegisterEffectTemplates();
    }
    // The cast ties the id to the expected class, so a template registered under the wrong id
    // shows up here as a null.
    template <typename Kind>
    Kind* Bot(int id, engine::Vec2 at) {
        auto* bot = dynamic_cast<Kind*>(BulletSpawner::Instance()->GetBullet(id));
        EXPECT_NE(bot, nullptr);
        bot->go().SetPosition({at.x, at.y, 0});
        return bot;
    }
    Mine* LandedMine(engine::Vec2 at, float damage) {
        Mine* mine = Bot<Mine>(content::BulletId::kMine, at);
        mine->damage = damage;
        mine->Init({at.x, at.y, 0});
        // The extra 0.05 s is three ticks past the flight time, so the mine has landed before its
        // layer is read.
        TickSeconds(Mine::kFlightSeconds + 0.05);
        EXPECT_EQ(mine->go().layer(), BaseBullet::kLiveLayer) << "landed and live";
        return mine;
    }
};

TEST_F(BotTest, AMineGoesOffOnceForAGroundEnemyInAChainOfBlastsAndIgnoresFliers) {
    Mine* mine = LandedMine({0, 0}, 10);
    EnemyController* flier = Enemy({0, 0}, ENEMY_TYPE::FLY, 1000);
    TickSeconds(0.3);
    EXPECT_FALSE(mine->HasGoneOff()) << "a flier passes over it";
    EnemyController* walker = Enemy({0.05f, 0}, ENEMY_TYPE::NORMAL, 1000);
    Tick(2);
    EXPECT_TRUE(mine->HasGoneOff());
    // One blast for the mine itself plus one for each small mine; with 10 damage and, say, 4 small
    // mines the walker would lose 50.
    const size_t blasts = mine->smallMine.size() + 1;
    TickSeconds(Mine::kChainSeconds * static_cast<double>(blasts) + 0.3);
    EXPECT_FALSE(mine->go().activeSelf()) << "returned after its last blast";
    // Each blast has radius 1 and the full damage: the walker beside it takes every one.
    EXPECT_FLOAT_EQ(walker->currentHealthPoint, 1000 - 10.0f * static_cast<float>(blasts));
    (void)flier;
}

TEST_F(BotTest, ASpikeTrapLivesFiveSecondsUnsprungOrItsDurationAfterTheFirstStep) {
    struct Case {
        bool stepped;
        double fadesAfter;  // seconds after planting
    };
    // The stepped trap is sprung at 0.6 s and then runs its duration of 2, so it fades at 2.6 s
    // rather than 5.
    for (const Case c : {Case{false, 5}, Case{true, 0.6 + 2}}) {
        SpikeTrap* trap = Bot<SpikeTrap>(content::BulletId::kSpikeTrap, {0, 0});
        trap->damage = 40;
        trap->duration = 2;
        trap->Init();
        EnemyController* enemy = nullptr;
        TickSeconds(0.6);
        if (c.stepped) enemy = Enemy({0, 0}, ENEMY_TYPE::NORMAL, 1000);
        Tick();
        // Stops about 0.1 s short of the fade, less the single tick above; the next 0.2 s crosses
        // it, which brackets the moment from both sides.
        TickSeconds(c.fadesAfter - 0.6 - 0.1);
        EXPECT_TRUE(trap->go().activeSelf()) << c.stepped;
        EXPECT_TRUE(trap->myAnim->CurrentState() != "fade") << c.stepped;
        TickSeconds(0.2);
        EXPECT_EQ(trap->myAnim->CurrentState(), "fade") << c.stepped;
        TickSeconds(1);
        EXPECT_FALSE(trap->go().activeSelf()) << c.stepped << ": gone a second after fading";
        if (enemy) {
            // Four strikes a second of a quarter of its damage, for its two sprung seconds.
            EXPECT_NEAR(1000 - enemy->currentHealthPoint, 2 * 40, 10.0f + 1e-3f);
            enemy->go().SetActive(false);
        }
        Tick();
    }
}

TEST_F(BotTest, ASentinelChasesTheFirstGroundEnemyInSightAndTurnsToTheNextWhenItDies) {
    SentinelBot* bot = Bot<SentinelBot>(content::BulletId::kSentinel, {0, 0});
    bot->damage = 50;
    bot->Init({0, 0, 0});
    TickSeconds(1);
    ASSERT_NE(bot->myState, SentinelBot::AI_STATE::NONE) << "landed at its post and on guard";
    EXPECT_EQ(bot->go().layer(), BaseBullet::kLiveLayer);
    // About 1.13 from the bot, nearer than the walkers placed at 1.2 below, so distance is not
    // what hides it.
    Enemy({0.8f, 0.8f}, ENEMY_TYPE::FLY);
    TickSeconds(0.1);
    EXPECT_FALSE(bot->IsChasing()) << "fliers are not seen";
    EnemyController* first = Enemy({1.2f, 0});
    // Both walkers stand 1.2 away, so this head start, not distance, decides which one is the
    // first target.
    TickSeconds(0.05);
    EnemyController* second = Enemy({-1.2f, 0});
    Tick();
    ASSERT_EQ(bot->myState, SentinelBot::AI_STATE::CHASE);
    EXPECT_EQ(bot->target.Get(), first);
    first->TakeDamage(1000);  // killed by someone else before the bot arrives
    TickSeconds(0.1);
    EXPECT_EQ(bot->target.Get(), second);
    TickSeconds(2);
    EXPECT_FALSE(bot->go().activeSelf()) << "blown up next to it";
    EXPECT_LT(second->currentHealthPoint, 100);
}

TEST_F(BotTest, ClearingTheFieldMidChainStopsTheBlastsAndReturnsEachBotOnce) {
    Mine* mine = LandedMine({0, 0}, 10);
    EnemyController* walker = Enemy({0, 0}, ENEMY_TYPE::NORMAL, 1000);
    TickSeconds(0.25);  // two blasts in
    ASSERT_TRUE(mine->HasGoneOff());
    const float before = walker->currentHealthPoint;
    BulletSpawner::Instance()->PushAllBullets();
    TickSeconds(2);
    EXPECT_FLOAT_EQ(walker->currentHealthPoint, before) << "no blast after the clearing";
    // Two seconds is longer than the pool's rest, so a second return of the same mine would have
    // been listed by now and counted as 2.
    EXPECT_EQ(BulletSpawner::Instance()->IdleCount(content::BulletId::kMine), 1u);
    EXPECT_EQ(engine::Routines().CountWithTag(std::to_string(mine->go().CreationId())), 0);
}

}  // namespace
}  // namespace Unit::Bullet
