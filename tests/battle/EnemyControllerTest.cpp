/*
 * Follows one enemy from its walk through arrival or death to its return to the pool, with the
 * gold, gems, health and animations that go with it. The fixture lays a line and a mission before
 * it makes the manager; tests then adjust the shared kind, spawn an enemy and count frames at 60
 * to the second. Since rewards and lost health land in the shared game state, several tests repeat
 * a hit or wait longer to show that an event is counted once.
 */
#include "battle/EnemyController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleFixture.h"
#include "engine/Input.h"
#include "foundation/Balance.h"

namespace battle_test {
namespace {

// A status that counts what the enemy asks of it; it may also leave the list while expiring.
class CountingStatus : public engine::ComponentT<CountingStatus, Unit::Enemy::EnemyStatus> {
public:
    CK_CLASS_NAME(CountingStatus);
    int expired = 0;
    int returned = 0;
    bool leavesOnExpire = false;
    engine::Ref<EnemyController> on;

    void Expire() override {
        ++expired;
        // Drops this status from the enemy's list in the middle of its own Expire call, so the
        // code that expires the statuses has to cope with the list shrinking under it. The test
        // reads the counters afterwards, so only the list entry goes, not the component.
        if (leavesOnExpire && on) std::erase_if(on->status, [this](const auto& s) { return s == this; });
    }
    void ReturnToPool() override { ++returned; }
};

class EnemyControllerTest : public BattleTest {
protected:
    Gameplay::GameplayManager* manager = nullptr;

    // The line and the mission are in place before the manager is made, and each test can still
    // change kind before it spawns.
    void SetUp() override {
        BattleTest::SetUp();
        StraightLine(10);
        Mission({{0, 0, 0}});
        manager = MakeManager();
    }
    static std::string_view AnimatorState(const EnemyController* e) { return e->animator->CurrentState(); }
};

TEST_F(EnemyControllerTest, TheWalkAnimationFollowsTheDirectionWithEachBoundaryOnItsSide) {
    struct Case {
        float degrees;
        AnimState state;
        const char* trigger;
    };
    // Each direction owns the upper end of its sector: 60 is still right and 61 is up, 120 is up
    // and 121 is left. On the negative side -60 already counts as down and -120 as left.
    const Case cases[] = {
        {0, AnimState::MoveRight, "move_right"},  {60, AnimState::MoveRight, "move_right"},
        {61, AnimState::MoveUp, "move_up"},       {120, AnimState::MoveUp, "move_up"},
        {121, AnimState::MoveLeft, "move_left"},  {180, AnimState::MoveLeft, "move_left"},
        {-60, AnimState::MoveDown, "move_down"},  {-59, AnimState::MoveRight, "move_right"},
        {-120, AnimState::MoveLeft, "move_left"}, {-119, AnimState::MoveDown, "move_down"},
    };
    EnemyController* e = EnemySpawner::Instance()->GetEnemy(0);
    e->go().SetPosition({2, 3, 0});
    for (const Case& c : cases) {
        // Cleared for each row, because an enemy that already faces the right way sets no trigger
        // and the animator would stay on idle.
        e->animationState = AnimState::None;
        e->animator->Play("idle");
        const float r = c.degrees * engine::kDeg2Rad;
        // The target lies 5 units from the enemy at (2, 3) in the wanted direction; 60 degrees
        // gives (4.5, 7.33). The angle has to be measured from the enemy and not from the origin.
        e->ChangeMoveAnimation(engine::Vec3{2 + 5 * std::cos(r), 3 + 5 * std::sin(r), 0});
        EXPECT_EQ(e->animationState, c.state) << c.degrees;
        EXPECT_EQ(AnimatorState(e), c.trigger) << c.degrees;
    }
    // Already facing that way: no trigger again.
    e->animationState = AnimState::MoveLeft;
    e->animator->Play("idle");
    e->ChangeMoveAnimation({-10, 3, 0});
    EXPECT_EQ(AnimatorState(e), "idle");
}

TEST_F(EnemyControllerTest, TheWalkCoversItsSpeedInGameTimeAndStandsStillWhileFrozen) {
    kind.speed = 1.5f;
    EnemyController* e = Spawn();
    EXPECT_EQ(e->go().tag, "enemy");
    EXPECT_EQ(e->go().layer(), EnemyController::kAliveLayer);
    // Sixty frames are one second, so a speed of 1.5 covers 1.5 units.
    Tick(60);
    EXPECT_NEAR(e->GetDistance(), 1.5f, 1e-4f);
    const engine::Vec3 p = e->go().Position();
    EXPECT_NEAR(p.z, p.y / 10, 1e-5f);  // lower on the screen is drawn in front
    engine::Time::timeScale = 0;
    Tick(60);
    EXPECT_NEAR(e->GetDistance(), 1.5f, 1e-4f);
    EXPECT_EQ(e->go().Position(), p);
}

TEST_F(EnemyControllerTest, ReachingTheEndCostsExactlyOneHealthAndReturnsShortlyAfter) {
    Game().ClearListLinePoint();
    Game().InsertLinePoint(0, {{0, 0, 0}, {0.5f, 0, 0}});
    // A frame at this speed covers 20 / 60 = 0.33 units, so the half-unit line is finished in two
    // walking frames, within the three ticks below.
    kind.speed = 20;
    EnemyController* e = Spawn();
    Tick(3);
    ASSERT_TRUE(e->IsComplete());
    EXPECT_EQ(Game().CurrentHealth(), 19);
    EXPECT_EQ(e->go().layer(), EnemyController::kInertLayer);
    Tick(3);  // lingering at the last node
    EXPECT_EQ(Game().CurrentHealth(), 19);
    EXPECT_TRUE(e->go().activeSelf());
    // Ten frames after the spawn it is back in the pool; after six it was still on the field. The
    // health is read again at the end to show that lingering and returning cost nothing more.
    Tick(4);
    EXPECT_FALSE(e->go().activeSelf());
    EXPECT_EQ(EnemySpawner::Instance()->IdleCount(0), 1u);
    EXPECT_EQ(Game().NumberOfEnemyActive, 0);
    EXPECT_EQ(Game().CurrentHealth(), 19);
}

TEST_F(EnemyControllerTest, DamageHealsWhenNegativeAndKillsAtZeroOnce) {
    struct Case {
        float healthLeft, damage, after;
        bool dies;
    };
    const Case cases[] = {
        {20, 30, 0, true},      // overkill stops at 0
        {80, -50, 100, false},  // a heal stops at full health
        {50, 20, 30, false},
        {100, 100, 0, true},
    };
    for (const Case& c : cases) {
        EnemyController* e = Spawn();
        e->currentHealthPoint = c.healthLeft;
        const int gold = Game().Gold();
        e->TakeDamage(c.damage);
        // Without a guard against a second death the reward would be paid twice, which the gold
        // check below would catch.
        if (c.dies) e->TakeDamage(c.damage);  // a second hit in the same frame does nothing
        EXPECT_FLOAT_EQ(e->currentHealthPoint, c.after) << c.healthLeft << " " << c.damage;
        EXPECT_FLOAT_EQ(e->healthBar->fillAmount, c.after / 100);
        EXPECT_EQ(e->healthBarObject->activeSelf(), !c.dies) << "the bar goes as death begins";
        EXPECT_EQ(e->animationState == AnimState::Die, c.dies);
        EXPECT_EQ(Game().Gold(), gold + (c.dies ? kind.gold : 0));
        EXPECT_EQ(e->go().layer(), c.dies ? EnemyController::kInertLayer : EnemyController::kAliveLayer);
        EXPECT_EQ(e->isMoving, !c.dies);
    }
    // A heal on a dead enemy does nothing.
    EnemyController* dead = Spawn();
    dead->TakeDamage(1000);
    dead->TakeDamage(-50);
    EXPECT_FLOAT_EQ(dead->currentHealthPoint, 0);
}

TEST_F(EnemyControllerTest, RewardsAtTheLimitsSaturateInsteadOfWrapping) {
    kind.dropRate = 100;
    engine::Templates::ForgetBuilt();
    Game().SetGold(2147483647);
    EXPECT_EQ(Game().Gold(), Balance::kMaxGold);
    // One below the largest int. The drop adds 2, which would overflow, so the sum has to stop at
    // the maximum.
    manager->gemEarned = 2147483647 - 1;
    Spawn(2)->TakeDamage(1000);
    EXPECT_EQ(Game().Gold(), Balance::kMaxGold);
    EXPECT_EQ(manager->gemEarned, 2147483647);
}

TEST_F(EnemyControllerTest, TheDeathFacesTheWayTheEnemyWalked) {
    struct Case {
        AnimState walking;
        std::vector<std::string_view> deaths;
    };
    // Walks to the side have a matching death. Walks up or down may end with either one, so both
    // names are accepted.
    const Case cases[] = {
        {AnimState::MoveRight, {"die_right"}},
        {AnimState::MoveLeft, {"die_left"}},
        {AnimState::MoveUp, {"die_right", "die_left"}},
        {AnimState::MoveDown, {"die_right", "die_left"}},
    };
    for (const Case& c : cases) {
        EnemyController* e = Spawn();
        e->animationState = c.walking;
        e->TakeDamage(1000);
        EXPECT_NE(std::find(c.deaths.begin(), c.deaths.end(), AnimatorState(e)), c.deaths.end())
            << static_cast<int>(c.walking) << " " << AnimatorState(e);
    }
}

TEST_F(EnemyControllerTest, GemsDropByTheirChance) {
    // Rates of 0 and 100 leave nothing to chance, so exact totals can be expected: 20 kills at 2
    // gems each make 40.
    for (int rate : {0, 100}) {
        kind.dropRate = rate;
        engine::Templates::ForgetBuilt();
        manager->gemEarned = 0;
        int shown = 0;
        for (int i = 0; i < 20; ++i) {
            EnemyController* e = Spawn(rate == 0 ? 1 : 2);
            e->TakeDamage(1000);
            shown += e->gemText->color.a > 0.99f;
            // The text reads +2 even when nothing dropped; only its alpha tells whether the player
            // sees it.
            EXPECT_EQ(e->gemText->text, "+2");
        }
        EXPECT_EQ(manager->gemEarned, rate == 0 ? 0 : 40) << rate;
        EXPECT_EQ(shown, rate == 0 ? 0 : 20);
    }
    // The gem text floats up and fades, then waits hidden for the next drop.
    EnemyController* e = ActiveEnemies().back();
    // The enemy is still on the field although it was killed above, because no frame has run since
    // and dying takes two seconds.
    auto* rect = e->gemText->go().GetComponent<engine::ui::RectTransform>();
    Tick(30);
    EXPECT_GT(rect->anchoredPosition.y, 10);
    EXPECT_LT(e->gemText->color.a, 1);
    EnemySpawner::Instance()->PushEnemy(e);
    // Returning it in the middle of the float must put the text back at its resting height of 10
    // and hide it, or the next drop would start from where this one stopped.
    EXPECT_EQ(rect->anchoredPosition.y, 10);
    EXPECT_EQ(e->gemText->color.a, 0);
}

TEST_F(EnemyControllerTest, TwoSecondsAfterDeathItsStatusesExpireOnceAndItReturnsToThePool) {
    EnemyController* e = Spawn();
    auto* leaving = e->go().AddComponent<CountingStatus>();
    auto* staying = e->go().AddComponent<CountingStatus>();
    leaving->leavesOnExpire = true;
    leaving->on = e;
    // The status that removes itself comes first on purpose: the other one then moves into its
    // place, and a plain loop by index would skip it.
    e->status = {engine::Ref<Unit::Enemy::EnemyStatus>(leaving),
                 engine::Ref<Unit::Enemy::EnemyStatus>(staying)};
    e->TakeDamage(1000);
    // One frame short of two seconds (2 * 60 = 120), so the single Tick further down is the one
    // that ends the death.
    Tick(119);
    EXPECT_TRUE(e->go().activeSelf());
    EXPECT_EQ(leaving->expired + staying->expired, 0);
    EXPECT_EQ(Game().NumberOfEnemyActive, 1);  // a dying enemy still counts
    Tick();
    EXPECT_FALSE(e->go().activeSelf());
    EXPECT_EQ(leaving->expired, 1);
    EXPECT_EQ(staying->expired, 1);
    EXPECT_EQ(leaving->returned, 0);  // it had left the list
    EXPECT_EQ(staying->returned, 1);
    EXPECT_TRUE(e->status.empty());
    EXPECT_EQ(Game().NumberOfEnemyActive, 0);
    EXPECT_TRUE(e->healthBarObject->activeSelf()) << "back with the pool's reset, for the next walk";
}

}  // namespace
}  // namespace battle_test
