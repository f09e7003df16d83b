/*
 * Exercises the tower pool reached through Towers(): GetTower hands out an instance for an id,
 * level and branch, PushTower takes it back, and IdleCount tells how many wait under that
 * identity. Tests that depend on stats write them into the template first, then take a tower and
 * compare. The order matters, since a reused instance must show what the template holds at the
 * moment it is taken.
 */
#include "towers/TowerSpawner.h"

#include <gtest/gtest.h>

#include "battle/PrepareObject.h"
#include "engine/Log.h"
#include "foundation/Constant.h"
#include "towers/MainTower.h"
#include "towers/RaTower.h"
#include "towers/TowerField.h"

namespace Unit::Tower {
namespace {

class TowerSpawnerTest : public cktest::TowerField {
protected:
    void TearDown() override { TowerField::TearDown(); }
    // Returns the component on the template itself, so a write through this pointer changes what
    // later GetTower calls work from. The identity must have a template carrying a T, as the
    // lookup is used unchecked.
    template <typename T>
    static T* TemplateOf(int id, int level, int branch) {
        return engine::Templates::Get(Constant::PrefabPath::Tower(id, level, branch))->GetComponent<T>();
    }
};

TEST_F(TowerSpawnerTest, PooledTowersComeBackLastInFirstOutAndAnEmptyListMakesANewOne) {
    BaseTower* first = Towers().GetTower(0, 0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->go().activeInHierarchy());
    EXPECT_EQ(first->go().Parent(), &Towers().go());
    EXPECT_FALSE(first->canAttack);
    EXPECT_TRUE(first->IsReady()) << "a new instance is initialised";

    Towers().PushTower(first);
    EXPECT_FALSE(first->go().activeSelf());
    EXPECT_EQ(Towers().IdleCount(0, 0, 0), 1u);
    EXPECT_EQ(Towers().GetTower(0, 0, 0), first);
    // The only idle instance was taken just above, so this call has to build another.
    BaseTower* second = Towers().GetTower(0, 0, 0);
    EXPECT_NE(second, first) << "the list was empty";

    // Pushed as first, then second, so they must come back as second, then first.
    Towers().PushTower(first);
    Towers().PushTower(second);
    EXPECT_EQ(Towers().GetTower(0, 0, 0), second);
    EXPECT_EQ(Towers().GetTower(0, 0, 0), first);
    EXPECT_EQ(Towers().IdleCount(0, 0, 0), 0u);
}

TEST_F(TowerSpawnerTest, APooledMainTowerTakesTheCurrentMissionsValuesFromItsTemplate) {
    auto* templ = TemplateOf<RaTower>(0, 5, 1);
    templ->damage = 30;
    templ->rangeRadius = 2.5f;
    templ->timeBurn = 2;
    BaseTower* tower = Towers().GetTower(0, 5, 1);
    // Returned before the template changes, so the instance goes idle with damage 30, radius 2.5
    // and burn time 2. Any of these surviving the next take means the refresh failed.
    Towers().PushTower(tower);

    // The next mission's row is written into the template after the warm-up.
    templ->damage = 45;
    templ->rangeRadius = 3;
    templ->timeBurn = 3;
    templ->cost = 900;
    auto* again = dynamic_cast<RaTower*>(Towers().GetTower(0, 5, 1));
    ASSERT_EQ(again, tower);
    EXPECT_EQ(again->damage, 45);
    EXPECT_EQ(again->rangeRadius, 3);
    // The range component keeps a radius of its own, which must follow rangeRadius from 2.5 to 3.
    EXPECT_EQ(again->range->radius, 3);
    EXPECT_EQ(again->timeBurn, 3);
    EXPECT_EQ(again->cost, 900);
}

TEST_F(TowerSpawnerTest, AnInstanceSeesEnemiesThroughTheRangeItsTemplateWired) {
    auto* templ = TemplateOf<BaseTower>(0, 0, 0);
    templ->rangeRadius = 2;
    // FLY must be in the filter before the tower is taken, because the enemy below is a flyer.
    templ->TYPE_FILTER = {ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY};
    EnemyController* flyer = Enemy({1, 1}, ENEMY_TYPE::FLY);
    BaseTower* tower = Towers().GetTower(0, 0, 0);
    MakeLive(*tower);
    Tick();
    EXPECT_TRUE(InSight(*tower, flyer));
    EXPECT_EQ(tower->currentTarget.Get(), flyer);
}

TEST_F(TowerSpawnerTest, TheWarmUpLeavesOneIdleInstanceOfEveryListedIdentity) {
    Towers().warmUpTemplates = {TemplateOf<BaseTower>(0, 0, 0), TemplateOf<BaseTower>(2, 4, 1),
                                TemplateOf<BaseTower>(3, 5, 1)};
    engine::GameObject* obj = world().CreateObject("PrepareObject");
    // Inactive while the component is added, so that activation comes last. No tick follows, so
    // the warm-up must be complete when SetActive(true) returns.
    obj->SetActive(false);
    obj->AddComponent<Gameplay::PrepareObject>();
    obj->SetActive(true);
    EXPECT_EQ(Towers().IdleCount(0, 0, 0), 1u);
    EXPECT_EQ(Towers().IdleCount(2, 4, 1), 1u);
    EXPECT_EQ(Towers().IdleCount(3, 5, 1), 1u);
    // Not in the warm-up list, so nothing may be waiting for it.
    EXPECT_EQ(Towers().IdleCount(1, 0, 0), 0u);
    std::vector<BaseTower*> active;
    world().FindObjectsOfType(active);
    EXPECT_TRUE(active.empty());
}

TEST_F(TowerSpawnerTest, AnIdentityOutsideThePoolIsRefused) {
    engine::LogCapture log;
    EXPECT_EQ(Towers().GetTower(4, 0, 0), nullptr);
    EXPECT_GE(log.ErrorCount(), 1u);
}

}  // namespace
}  // namespace Unit::Tower
