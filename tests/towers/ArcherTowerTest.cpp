/*
 * Checks how an archer tower's figures animate and when their arrows appear. An attack only starts
 * the firing animation; the arrow is launched later, at the release frame, and takes its target at
 * that moment. The tests place enemies around a tower at the origin, tick the world by hand, then
 * read animator states or search the world for bullets.
 */
#include "towers/ArcherTower.h"

#include <gtest/gtest.h>

#include "effects/BaseBullet.h"
#include "effects/BulletSpawner.h"
#include "engine/Time.h"
#include "towers/TowerField.h"

namespace Unit::Tower {
namespace {

class ArcherTowerTest : public cktest::TowerField {
protected:
    // A live archer tower of that identity at the origin, shooting once a minute.
    ArcherTower* Archers(Data::TowerInfo identity) {
        auto* tower =
            dynamic_cast<ArcherTower*>(Towers().GetTower(identity.id, identity.level, identity.branch));
        tower->rangeRadius = 3;
        // So long a reload leaves a single volley within a test, so the states and arrows seen all
        // come from the first attack.
        tower->reloadTime = 60;
        tower->damage = 10;
        tower->TYPE_FILTER = {ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY};
        MakeLive(*tower);
        return tower;
    }
    static std::string_view State(const ArcherTower& tower, size_t figure) {
        return tower.myArcher[figure]->myAnimator->CurrentState();
    }
    // Searches the whole world, so it counts every tower's bullets; these tests keep one tower in
    // play.
    static std::vector<Unit::Bullet::BaseBullet*> Flying() {
        std::vector<Unit::Bullet::BaseBullet*> out;
        engine::World::Get().FindObjectsOfType(out);
        return out;
    }
};

TEST_F(ArcherTowerTest, FiguresAimDownAtTargetsLevelWithOrBelowTheTowerAndUpAtTargetsAbove) {
    struct Case {
        float targetY;
        std::string_view state;
    };
    // The middle case pins the boundary: a target at exactly the tower's height is shot at
    // downwards.
    for (const Case& c : {Case{-1, "fire_down"}, Case{0, "fire_down"}, Case{1, "fire_up"}}) {
        EnemyController* enemy = Enemy({1, c.targetY});
        ArcherTower* tower = Archers({0, 0, 0});
        Tick();
        EXPECT_EQ(State(*tower, 0), c.state) << c.targetY;
        // The tower returns to its pool and the enemy is switched off, so the next case starts
        // with one tower and one enemy.
        Towers().PushTower(tower);
        enemy->go().SetActive(false);
        Tick();
    }
}

TEST_F(ArcherTowerTest, FiguresShootATenthOfASecondApartOnGameTime) {
    Enemy({1, -1});
    ArcherTower* tower = Archers({0, 3, 1});  // the first volley step has three figures
    ASSERT_EQ(tower->myArcher.size(), 3u);
    Tick();  // the attack: the first figure at once
    EXPECT_EQ(State(*tower, 0), "fire_down");
    EXPECT_EQ(State(*tower, 1), "idle");
    // At time scale 0 the ticks go on but game time doesn't, so the second figure's delay must not
    // run out.
    engine::Time::timeScale = 0;
    TickSeconds(1);
    EXPECT_EQ(State(*tower, 1), "idle") << "the later figures wait while paused";
    engine::Time::timeScale = 1;
    // 0.1 s comes to 6 ticks at 60 a second, just enough for the second figure and not the third.
    TickSeconds(0.1);
    EXPECT_EQ(State(*tower, 1), "fire_down");
    EXPECT_EQ(State(*tower, 2), "idle");
    TickSeconds(0.1);
    EXPECT_EQ(State(*tower, 2), "fire_down");
}

TEST_F(ArcherTowerTest, TheReleaseFrameLaunchesAnArrowAtTheTowersTargetOfThatMoment) {
    EnemyController* first = Enemy({1, -1});
    ArcherTower* tower = Archers({0, 0, 0});
    Tick();
    ASSERT_EQ(tower->currentTarget.Get(), first);
    EXPECT_TRUE(Flying().empty()) << "nothing flies before the release";

    // Between the trigger and the release the first target leaves; another is in range.
    first->go().SetPosition({9, 0, 0});
    // About 1.4 units away, well inside the range of 3, while the first enemy at x = 9 is far
    // outside.
    EnemyController* second = Enemy({-1, -1});
    TickSeconds(kReleaseTime);
    std::vector<Unit::Bullet::BaseBullet*> arrows = Flying();
    ASSERT_EQ(arrows.size(), 1u);
    // Had the target been fixed when the attack began, this would be the first enemy.
    EXPECT_EQ(arrows[0]->target.Get(), second);
    EXPECT_EQ(arrows[0]->myTower.Get(), tower);
    const engine::Vec3 point = tower->myArcher[0]->fireDownPoint->Position();
    EXPECT_NEAR(arrows[0]->go().Position().x, point.x, 0.2f);
}

TEST_F(ArcherTowerTest, AReleaseWithTheRangeEmptiedLaunchesNothing) {
    EnemyController* only = Enemy({1, -1});
    Archers({0, 0, 0});
    Tick();
    only->go().SetPosition({9, 0, 0});
    // The extra 0.05 s is 3 ticks past the release, so an arrow that was merely late would still
    // be caught.
    TickSeconds(kReleaseTime + 0.05);
    EXPECT_TRUE(Flying().empty());
}

}  // namespace
}  // namespace Unit::Tower
