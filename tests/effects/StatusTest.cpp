/*
 * Applies slows, freezes, burns and webs through the status rules and checks what they do to their
 * host and how they end. The templates supply a status's look and strength, while duration and
 * amount are passed in by the test. A host's status list, speed, colour and animation pace must
 * agree while a status holds and be restored when it ends. Status objects come from a shared pool,
 * so the tests also count that each one gets back there, even if its host dies or is pooled first.
 */
#include <gtest/gtest.h>

#include "content/EffectTemplates.h"
#include "effects/BurnStatus.h"
#include "effects/FrozenStatus.h"
#include "effects/SlowStatus.h"
#include "effects/StatusRules.h"
#include "effects/StatusSpawner.h"
#include "effects/WebStatus.h"
#include "engine/Animator.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "towers/TowerField.h"

namespace Unit::Status {
namespace {

namespace StatusId = content::StatusId;

class StatusTest : public cktest::TowerField {
protected:
    void SetUp() override {
        TowerField::SetUp();
        content::RegisterEffectTemplates();
    }
    // A walking-speed enemy with a body sprite and animator, as the enemy templates have.
    EnemyController* Walker(engine::Vec2 at, float health = 100) {
        EnemyController* e = Enemy(at, ENEMY_TYPE::NORMAL, health);
        e->originSpeed = e->speed = 2;
        e->myRenderer = e->go().AddComponent<engine::SpriteRenderer>();
        e->animator = e->go().AddComponent<engine::Animator>("enemy_0");
        return e;
    }
    // Gives the component on the registered template itself, not a pooled copy, hence the const
    // reference.
    template <typename T>
    static const T& Templ(int id) {
        return *engine::Templates::Get(Constant::PrefabPath::Status(id))->GetComponent<T>();
    }
    static StatusSpawner& Pool() { return *StatusSpawner::Instance(); }
    // The cast also accepts classes derived from the slow, so IsSlowType filters out those that do
    // not count as one. Null means no slow is held.
    static SlowStatus* SlowOn(const EnemyController& e) {
        for (const auto& s : e.status) {
            if (auto* slow = dynamic_cast<SlowStatus*>(s.Get()); slow && slow->IsSlowType()) return slow;
        }
        return nullptr;
    }
};

TEST_F(StatusTest, ASlowMeetsTheCurrentSlowByStrength) {
    // The slow template's strength is 0.5; the enemy carries a slow of `current` with 1 s left.
    struct Case {
        const char* what;
        float current;
        bool replaced;   // a new slow of scale 0.3 took its place
        bool restarted;  // the old one runs its own full duration again
    };
    const Case cases[] = {
        {"weaker current: replaced", 0.2f, true, false},
        {"equal current: restarted", 0.5f, false, true},
        {"stronger current: the new slow is lost", 0.8f, false, false},
    };
    const SlowStatus& templ = Templ<SlowStatus>(StatusId::kSlow);
    for (const Case& c : cases) {
        EnemyController* e = Walker({0, 0});
        // Nothing is on the enemy yet, so this slow is taken whatever its scale and becomes the
        // current one.
        StatusRules::ApplySlow(*e, templ, 2, c.current);
        SlowStatus* old = SlowOn(*e);
        ASSERT_NE(old, nullptr) << c.what;
        EXPECT_FLOAT_EQ(e->speed, 2 * (1 - c.current)) << c.what;
        EXPECT_FLOAT_EQ(e->animator->speed, 1 - c.current) << c.what;
        TickSeconds(1);
        // The current slow is measured against the template's 0.5, not the 0.3 passed here. That
        // is why a current 0.5 counts as equal and restarts, and a current 0.2 gives way: speed
        // goes from 1.6 to 2 * 0.7 = 1.4.
        StatusRules::ApplySlow(*e, templ, 5, 0.3f);
        ASSERT_EQ(e->status.size(), 1u) << c.what << ": one slow at a time";
        SlowStatus* now = SlowOn(*e);
        EXPECT_EQ(now != old, c.replaced) << c.what;
        EXPECT_FLOAT_EQ(e->speed, 2 * (1 - (c.replaced ? 0.3f : c.current))) << c.what;
        EXPECT_EQ(e->myRenderer->color, templ.slowColor) << c.what;
        // Old slow's own duration was 2 s: without a restart it ends 1 s from now.
        TickSeconds(1.5);
        EXPECT_EQ(SlowOn(*e) != nullptr, c.replaced || c.restarted) << c.what;
        TickSeconds(4);
        EXPECT_EQ(SlowOn(*e), nullptr) << c.what;
        EXPECT_FLOAT_EQ(e->speed, 2) << c.what << ": full speed back";
        EXPECT_EQ(e->myRenderer->color, engine::Color::White()) << c.what;
        EXPECT_FLOAT_EQ(e->animator->speed, 1) << c.what;
        e->go().SetActive(false);
    }
}

TEST_F(StatusTest, AFreezeEndsTheSlowsThenThawsOrShattersByItsChance) {
    for (int chance : {0, 100}) {
        EnemyController* e = Walker({0, 0});
        // Lasts 10 s, well past the freeze. If the freeze left it in place, the thawed enemy would
        // walk at 1.4 instead of 2.
        StatusRules::ApplySlow(*e, Templ<SlowStatus>(StatusId::kSlow), 10, 0.3f);
        StatusRules::ApplyFreeze(*e, Templ<FrozenStatus>(StatusId::kFreeze), 1, chance);
        ASSERT_EQ(e->status.size(), 1u) << chance;
        auto* ice = dynamic_cast<FrozenStatus*>(e->status[0].Get());
        ASSERT_NE(ice, nullptr) << chance;
        EXPECT_FLOAT_EQ(e->speed, 0) << chance << ": standing";
        EXPECT_EQ(e->currentHealthPoint, 100) << chance << ": the freeze itself hurts nobody";
        TickSeconds(1.05);
        EXPECT_TRUE(e->status.empty()) << chance;
        if (chance == 0) {
            EXPECT_FLOAT_EQ(e->speed, 2) << "thawed";
            EXPECT_EQ(e->currentHealthPoint, 100);
            EXPECT_FALSE(ice->go().activeSelf());
        } else {
            EXPECT_EQ(e->currentHealthPoint, 0) << "shattered";
            EXPECT_EQ(e->myRenderer->color.a, 0) << "the body is gone with the ice";
            EXPECT_TRUE(ice->IsBreaking());
            EXPECT_EQ(ice->go().Parent(), &e->go()) << "the broken block stays on the spot";
        }
        // Broken or thawed, the block reaches its pool, even when its host goes first.
        e->go().SetActive(false);
        TickSeconds(0.3);
        EXPECT_FALSE(ice->go().activeSelf()) << chance;
        // The count stays 1 on the second pass, since the block from the first is taken again.
        EXPECT_EQ(Pool().IdleCount(StatusId::kFreeze), 1u) << chance << ": the same block, reused";
    }
}

TEST_F(StatusTest, ABurnTicksEachSecondAndASecondBurnRestartsIt) {
    const BurnStatus& templ = Templ<BurnStatus>(StatusId::kBurn);
    EnemyController* once = Walker({0, 0});
    EnemyController* twice = Walker({3, 0});
    StatusRules::ApplyBurn(*once, templ, 10, 2.5f);
    StatusRules::ApplyBurn(*twice, templ, 10, 2.5f);
    TickSeconds(0.5);
    // The half second already run is dropped. Strikes move from 1 and 2 s to 1.5 and 2.5 s, and
    // the end moves from 2.5 to 3 s.
    StatusRules::ApplyBurn(*twice, templ, 10, 2.5f);  // restarts duration and ticks
    ASSERT_EQ(twice->status.size(), 1u);
    struct Step {
        double at;  // seconds after the first burn
        float once, twice;
    };
    const Step steps[] = {{0.9, 100, 100}, {1.1, 90, 100}, {1.6, 90, 90},
                          {2.1, 80, 90},   {2.6, 80, 80},  {3.2, 80, 80}};
    // Half a second has already passed since the first burn; each step then advances only by the
    // difference to its own time.
    double t = 0.5;
    for (const Step& s : steps) {
        TickSeconds(s.at - t);
        t = s.at;
        EXPECT_EQ(once->currentHealthPoint, s.once) << s.at;
        EXPECT_EQ(twice->currentHealthPoint, s.twice) << s.at;
    }
    EXPECT_TRUE(once->status.empty());
    EXPECT_TRUE(twice->status.empty());
}

TEST_F(StatusTest, AHostThatDiesOrIsPooledHandsItsStatusesBack) {
    for (bool dies : {true, false}) {
        EnemyController* e = Walker({0, 0}, 10);
        StatusRules::ApplySlow(*e, Templ<SlowStatus>(StatusId::kSlow), 30, 0.4f);
        // Both statuses would last 30 s, so within this test only the loss of the host can end
        // them. One damage a second is also too little to kill it first.
        StatusRules::ApplyBurn(*e, Templ<BurnStatus>(StatusId::kBurn), 1, 30);
        // Counted after both statuses were taken out, so a rise of exactly 2 means that each came
        // back once.
        const size_t idle = Pool().IdleCount(StatusId::kSlow) + Pool().IdleCount(StatusId::kBurn);
        if (dies) {
            e->TakeDamage(10);
            TickSeconds(EnemyController::kDeathDelay + 0.2);
        } else {
            e->go().SetActive(false);  // a restart's clearing
            TickSeconds(0.2);
        }
        EXPECT_TRUE(e->status.empty()) << dies;
        EXPECT_EQ(Pool().IdleCount(StatusId::kSlow) + Pool().IdleCount(StatusId::kBurn), idle + 2) << dies;
        EXPECT_FLOAT_EQ(e->animator->speed, 1) << dies << ": a reused enemy walks at its own pace";
    }
}

TEST_F(StatusTest, AWebHoldsItsTowerUntilTheFirstExpiryAndGoesBackWithAPooledTower) {
    BaseTower* tower = Tower({0, 0}, 1);
    const WebStatus& templ = Templ<WebStatus>(StatusId::kWeb);
    templ.ThrowAt(*tower, 2);
    TickSeconds(1);
    // The webs expire at 2 s and 3 s. The check at 2.1 s falls between them, where the tower is
    // already free though one web remains.
    templ.ThrowAt(*tower, 2);
    EXPECT_TRUE(tower->isDisable);
    TickSeconds(1.1);
    EXPECT_FALSE(tower->isDisable) << "the first web to expire frees the tower";
    // The second web still rides on it; pooling the tower takes it back, and the tower with it.
    tower->go().SetActive(false);
    TickSeconds(0.2);
    EXPECT_EQ(Pool().IdleCount(StatusId::kWeb), 2u);
    // Reactivated as a reused tower would be, it must not come back disabled by a web from its
    // earlier life.
    tower->go().SetActive(true);
    EXPECT_FALSE(tower->isDisable);
}

}  // namespace
}  // namespace Unit::Status
