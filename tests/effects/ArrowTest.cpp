/*
 * Launches arrows from the bullet pool and follows them through launch, rise, fall and landing. An
 * arrow is inert while it rises, can hit its own target on the way down, and then either returns
 * to the pool or sticks in the ground for a while. The target and the tower must be set before
 * Init, which plays the sound and starts the flight. Time moves only through ticks, so the tests
 * check the state between them.
 */
#include "effects/Arrow.h"

#include <gtest/gtest.h>

#include "content/BulletTemplates.h"
#include "effects/BulletSpawner.h"
#include "foundation/ApplicationEvent.h"
#include "towers/TowerField.h"

namespace Unit::Bullet {
namespace {

class ArrowTest : public cktest::TowerField {
protected:
    // Listeners in these tests refer to local variables of the test body, so they are removed once
    // it ends.
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        TowerField::TearDown();
    }
    // An arrow of the plain kind launched from `from` at `target` for a tower far off.
    Arrow* Launch(engine::Vec2 from, EnemyController* target) {
        // One tower serves all launches of a test. It is far away with a tiny range, so that it
        // doesn't take part in the fight itself.
        if (!shooter) shooter = Tower({20, 20}, 0.1f, {ENEMY_TYPE::NORMAL}, 10);
        auto* arrow = dynamic_cast<Arrow*>(BulletSpawner::Instance()->GetBullet(content::BulletId::kArrow));
        arrow->go().SetPosition({from.x, from.y, 0});
        arrow->target = target;
        arrow->myTower = engine::Ref<Unit::Tower::BaseTower>(shooter);
        // Comes last, because it reads the position, target and tower set above.
        arrow->Init();
        return arrow;
    }
    BaseTower* shooter = nullptr;
};

TEST_F(ArrowTest, ItHitsOnlyItsOwnTargetOnTheWayDownOrSticksWhereTheTargetWasHeading) {
    struct Case {
        const char* what;
        engine::Vec2 target;
        engine::Vec3 heading;  // the target's walk direction, at 6 units a second
        bool hit;
        engine::Vec2 landing;  // where a missing arrow sticks
    };
    // In the second case the arrow is aimed ahead of the target: it lands 3 units beyond 0.3,
    // which is half a second of walking at 6 units a second.
    const Case cases[] = {
        // Standing still at the aim point, with another enemy under the way down.
        {"standing target", {2, -1}, {0, 0, 0}, true, {}},
        // Under the rising half when the arrow leaves, walking away fast: aimed where it will be.
        {"target under the rise", {0.3f, 0}, {1, 0, 0}, false, {3.3f, 0}},
    };
    int sounds = 0;
    ApplicationEvent::BulletSound::Arrow.AddListener([&sounds] { ++sounds; });
    for (const Case& c : cases) {
        EnemyController* target = Enemy(c.target);
        target->dir = c.heading;
        target->speed = 6;
        EnemyController* bystander = Enemy({1.7f, -0.6f});
        Arrow* arrow = Launch({0, 0}, target);
        // The counter isn't reset between cases, so it should equal the case's index plus one: one
        // sound per launch.
        EXPECT_EQ(sounds, &c - cases + 1) << c.what;
        Tick();
        EXPECT_EQ(arrow->go().layer(), BaseBullet::kInertLayer) << c.what << ": inert while rising";
        // Changed after the launch: a hit now takes 25 and leaves 75 of 100, which a damage value
        // copied at launch wouldn't.
        shooter->damage = 25;  // the hit reads the damage of its moment
        TickSeconds(Arrow::kFlightTime);
        // The bystander stands close to the path down to (2, -1) and must stay unhurt even so.
        EXPECT_EQ(bystander->currentHealthPoint, 100) << c.what;
        EXPECT_EQ(target->currentHealthPoint, c.hit ? 75 : 100) << c.what;
        EXPECT_EQ(arrow->go().activeSelf(), !c.hit) << c.what << ": a hit returns the arrow at once";
        if (!c.hit) {
            EXPECT_EQ(arrow->go().layer(), BaseBullet::kInertLayer) << c.what;
            // The sprite changes to the stuck one, and the inert layer keeps the arrow from
            // hitting enemies that walk over it.
            EXPECT_EQ(arrow->mySprite->sprite, arrow->end) << c.what;
            EXPECT_NEAR(arrow->go().Position().x, c.landing.x, 0.05f) << c.what;
            EXPECT_NEAR(arrow->go().Position().y, c.landing.y, 0.05f) << c.what;
            TickSeconds(Arrow::kStuckTime);
            EXPECT_FALSE(arrow->go().activeSelf()) << c.what << ": stuck for a second";
        }
        // Both are switched off so that the next case starts with an empty field.
        target->go().SetActive(false);
        bystander->go().SetActive(false);
    }
}

TEST_F(ArrowTest, APlainArrowIsHeardOnTheArrowChannelAndAFrostArrowOnTheStunChannel) {
    struct Case {
        int kind;
        int arrows, stuns;
    };
    const Case cases[] = {{content::BulletId::kArrow, 1, 0}, {content::BulletId::kFrostArrow, 0, 1}};
    shooter = Tower({20, 20}, 0.1f, {ENEMY_TYPE::NORMAL}, 10);
    for (const Case& c : cases) {
        int arrows = 0, stuns = 0;
        // The listeners of the last pass refer to counters that no longer exist, so they must go
        // before new ones are added.
        ApplicationEvent::ClearAllListeners();
        ApplicationEvent::BulletSound::Arrow.AddListener([&arrows] { ++arrows; });
        ApplicationEvent::BulletSound::Stun.AddListener([&stuns] { ++stuns; });
        auto* arrow = dynamic_cast<Arrow*>(BulletSpawner::Instance()->GetBullet(c.kind));
        ASSERT_NE(arrow, nullptr) << c.kind;
        arrow->target = Enemy({2, -1});
        arrow->myTower = engine::Ref<Unit::Tower::BaseTower>(shooter);
        arrow->Init();
        EXPECT_EQ(arrows, c.arrows) << c.kind;
        EXPECT_EQ(stuns, c.stuns) << c.kind;
    }
}

TEST_F(ArrowTest, ItIsLiveFromTheApexUntilItLands) {
    EnemyController* target = Enemy({3, 0});
    Arrow* arrow = Launch({0, 0}, target);
    // The aim was fixed at launch, so the arrow still flies its full arc towards the old place.
    target->go().SetPosition({9, 9, 0});  // gone from under the arc: nothing to hit
    std::vector<int> layers;
    for (int tick = 0; tick < 31; ++tick) {
        Tick();
        // Notes a layer just when it changes, which turns 31 ticks into a short list of phases.
        if (layers.empty() || layers.back() != arrow->go().layer()) layers.push_back(arrow->go().layer());
    }
    // Inert on the rise, live on the fall, inert again once stuck; the last entry shows that the
    // ticks cover the whole flight.
    EXPECT_EQ(layers,
              (std::vector<int>{BaseBullet::kInertLayer, BaseBullet::kLiveLayer, BaseBullet::kInertLayer}));
}

TEST_F(ArrowTest, ALaunchWithoutATargetReturnsAtOnce) {
    int sounds = 0;
    ApplicationEvent::BulletSound::Arrow.AddListener([&sounds] { ++sounds; });
    Arrow* arrow = Launch({0, 0}, nullptr);
    // Init gives the arrow back before any tick has run, and without a sound.
    EXPECT_FALSE(arrow->go().activeSelf());
    EXPECT_EQ(sounds, 0);
}

}  // namespace
}  // namespace Unit::Bullet
