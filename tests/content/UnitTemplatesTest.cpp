/*
 * Registers the unit templates and checks what they hold: the class behind each tower identity,
 * the upgrade links between towers, and the kinds and skills of enemies. Towers are looked up by
 * id, level and branch through the same prefab paths the registration uses. The last test
 * configures a UnitParameterManager and compares its entries with those templates, so it depends
 * on the registration done in SetUp.
 */
#include "content/UnitTemplates.h"

#include <gtest/gtest.h>

#include "battle/Boss1.h"
#include "battle/Boss2.h"
#include "content/UnitParameterWiring.h"
#include "data/UnitParameterManager.h"
#include "effects/FrozenItem.h"
#include "effects/MeteorItem.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"
#include "towers/AlchemyTower.h"
#include "towers/ArcherTower.h"
#include "towers/AutobotTower.h"
#include "towers/ChainLightingTower.h"
#include "towers/LiquidTower.h"
#include "towers/RaTower.h"
#include "towers/SlowTower.h"
#include "towers/ThunderTower.h"
#include "towers/ZapTower.h"

namespace content {
namespace {

using Unit::Tower::BaseTower;

class UnitTemplatesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUnitTemplates();
    }
    // Gives null both when there is no template object and when the object has no BaseTower, so
    // callers can test for a missing tower without a crash.
    static BaseTower* Tower(int id, int level, int branch) {
        engine::GameObject* t = engine::Templates::Get(Constant::PrefabPath::Tower(id, level, branch));
        return t ? t->GetComponent<BaseTower>() : nullptr;
    }
};

TEST_F(UnitTemplatesTest, EveryTowerIdentityHasATemplateOfItsKind) {
    struct Case {
        int id, level, branch;
        std::string_view className;
    };
    const Case cases[] = {
        {0, 0, 0, "ArcherTower"},        {0, 4, 1, "ArcherTower"},   {1, 3, 0, "LiquidTower"},
        {2, 0, 0, "LightingTower"},      {2, 2, 0, "LightingTower"}, {2, 3, 0, "ChainLightingTower"},
        {2, 4, 0, "ChainLightingTower"}, {2, 3, 1, "ZapTower"},      {2, 4, 1, "ZapTower"},
        {3, 4, 1, "SlowTower"},          {0, 5, 1, "RaTower"},       {1, 5, 1, "AlchemyTower"},
        {2, 5, 1, "ThunderTower"},       {3, 5, 1, "AutobotTower"},
    };
    for (const Case& c : cases) {
        BaseTower* t = Tower(c.id, c.level, c.branch);
        // Stops the test at a missing template, because the lines after it dereference the
        // pointer.
        ASSERT_NE(t, nullptr) << c.id << c.level << c.branch;
        EXPECT_EQ(t->ClassName(), c.className);
        EXPECT_EQ(t->go().tag, "tower");
        EXPECT_FALSE(t->canAttack);
        EXPECT_NE(t->range.Get(), nullptr);
    }
    // The table above samples identities and pins their classes; this sweep asks only that every
    // tower listed in the regular lines has a template.
    for (int kind = 0; kind < kRegularTowerKinds; ++kind) {
        for (const Data::TowerInfo& t : TowerLine(kind))
            EXPECT_NE(Tower(t.id, t.level, t.branch), nullptr);
    }
    // The level 5 towers in the table are all on branch 1, so branch 0 at that level must stay
    // unregistered.
    EXPECT_FALSE(engine::Templates::Has(Constant::PrefabPath::Tower(0, 5, 0)));
}

TEST_F(UnitTemplatesTest, UpgradeLinksFollowTheLineAndForkAfterLevelTwo) {
    // Turns the linked towers into plain id, level and branch values, so a failure shows
    // identities and not pointers. The order of the links counts in the comparison.
    auto next = [](BaseTower* t) {
        std::vector<Data::TowerInfo> out;
        for (const auto& n : t->nextLevelTower)
            out.emplace_back(n->id, n->level, n->branch);
        return out;
    };
    using I = std::vector<Data::TowerInfo>;
    EXPECT_EQ(next(Tower(1, 0, 0)), (I{{1, 1, 0}}));
    // Level 2 is the only fork: it links to level 3 on branch 0 and then branch 1. After that a
    // tower stays on its branch, as (1, 3, 1) leads only to (1, 4, 1), and levels 4 and 5 have no
    // successor.
    EXPECT_EQ(next(Tower(1, 2, 0)), (I{{1, 3, 0}, {1, 3, 1}}));
    EXPECT_EQ(next(Tower(1, 3, 1)), (I{{1, 4, 1}}));
    EXPECT_EQ(next(Tower(1, 4, 0)), I{});
    EXPECT_EQ(next(Tower(1, 5, 1)), I{});
}

TEST_F(UnitTemplatesTest, EnemiesCarryTheirKindAndTheBossesTheirSkills) {
    using Unit::Enemy::EnemyController;
    auto enemy = [](int id) {
        return engine::Templates::Get(Constant::PrefabPath::Enemy(id))->GetComponent<EnemyController>();
    };
    EXPECT_EQ(enemy(4)->MY_TYPE, EnemyController::ENEMY_TYPE::FLY);
    EXPECT_EQ(enemy(6)->enemySize, EnemyController::EnemySize::Large);
    EXPECT_EQ(enemy(0)->go().tag, "enemy");
    // The lookup returns the base type, so the cast gives null unless the template was built as
    // this boss class. The assertion has to precede the read of the boss's own fields.
    auto* healer = dynamic_cast<Unit::Enemy::Boss1*>(enemy(21));
    ASSERT_NE(healer, nullptr);
    EXPECT_FLOAT_EQ(healer->healAmount, 0.15f);
    auto* webber = dynamic_cast<Unit::Enemy::Boss2*>(enemy(22));
    ASSERT_NE(webber, nullptr);
    EXPECT_FLOAT_EQ(webber->range->radius, 3.0f);
    EXPECT_EQ(enemy(22)->enemySize, EnemyController::EnemySize::Boss);
}

TEST_F(UnitTemplatesTest, TheManagerIsWiredToTheTemplatesInRowOrder) {
    auto* manager = world().CreateObject("UnitParameterManager")->AddComponent<Data::UnitParameterManager>();
    ConfigureUnitParameterManager(*manager);
    ASSERT_EQ(manager->AllTowers.size(), 4u);
    EXPECT_EQ(manager->AllTowers[2].csvData, "Parameters/tower_lightning");
    ASSERT_EQ(manager->AllTowers[2].tower.size(), 7u);
    // Pins the row order as well as the link. If the two branches alternated level by level, (2,
    // 3, 1) would sit at index 4; at index 5 it comes after five other rows.
    EXPECT_EQ(manager->AllTowers[2].tower[5].Get(), Tower(2, 3, 1));
    EXPECT_EQ(manager->mainTower[3].tower[0].Get(), Tower(3, 5, 1));
    ASSERT_EQ(manager->AllEnemy.size(), 1u);
    // Twenty-three entries match enemy ids 0 to 22, the last being the boss checked above.
    EXPECT_EQ(manager->AllEnemy[0].enemy.size(), 23u);
    EXPECT_NE(dynamic_cast<Unit::Item::MeteorItem*>(manager->AllItem.item[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Unit::Item::FrozenItem*>(manager->AllItem.item[1].Get()), nullptr);
}

}  // namespace
}  // namespace content
