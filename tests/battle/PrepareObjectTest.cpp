#include "battle/PrepareObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleHooks.h"
#include "battle/EnemySpawner.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"

namespace Gameplay {
namespace {

using Unit::Enemy::EnemyController;
using Unit::Enemy::EnemySpawner;

class PrepareObjectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content::RegisterUnitTemplates();
        Data::GameData::ResetInstance();
        BattleHooks::Clear();
        PrepareObject::hooks = {};
    }
    void TearDown() override {
        BattleHooks::Clear();
        PrepareObject::hooks = {};
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }
    // The warm-up object, configured while inactive so its lists are there when it wakes.
    PrepareObject* Configure() {
        engine::GameObject* obj = world().CreateObject("PrepareObject");
        obj->SetActive(false);
        return obj->AddComponent<PrepareObject>();
    }
    template <typename T>
    static engine::Ref<T> TemplateOf(const std::string& path) {
        return engine::Templates::Get(path)->GetComponent<T>();
    }
};

TEST_F(PrepareObjectTest, EveryListedEnemyKindWaitsInItsPoolAndNoneIsActive) {
    const std::vector<int> kinds = {0, 4, 10, 21};
    PrepareObject* prepare = Configure();
    for (int id : kinds)
        prepare->AllEnemy.push_back(TemplateOf<EnemyController>(Constant::PrefabPath::Enemy(id)));
    prepare->go().SetActive(true);

    EnemySpawner* spawner = EnemySpawner::Instance();
    for (int id = 0; id < EnemySpawner::kKinds; ++id) {
        const bool listed = std::find(kinds.begin(), kinds.end(), id) != kinds.end();
        EXPECT_EQ(spawner->IdleCount(id), listed ? 1u : 0u) << "kind " << id;
    }
    std::vector<EnemyController*> active;
    world().FindObjectsOfType(active);
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(Data::GameData::Instance().NumberOfEnemyActive, 0);
}

TEST_F(PrepareObjectTest, PoolsWiredThroughHooksAreWarmedInOrderAndTheCurtainOpensLast) {
    std::vector<std::string> calls;
    PrepareObject::hooks.tower = [&](Unit::Tower::BaseTower& t) {
        calls.push_back("tower " + std::to_string(t.id) + std::to_string(t.level) + std::to_string(t.branch));
    };
    PrepareObject::hooks.item = [&](Unit::Item::BaseItem& i) {
        calls.push_back("item " + std::to_string(i.id));
    };
    BattleHooks::openCloud = [&] { calls.push_back("open"); };

    PrepareObject* prepare = Configure();
    prepare->AllTower.push_back(TemplateOf<Unit::Tower::BaseTower>(Constant::PrefabPath::Tower(0, 0, 0)));
    prepare->AllTower.push_back(TemplateOf<Unit::Tower::BaseTower>(Constant::PrefabPath::Tower(2, 5, 1)));
    prepare->AllItem.push_back(TemplateOf<Unit::Item::BaseItem>(Constant::PrefabPath::Item(1)));
    EXPECT_TRUE(calls.empty());
    prepare->go().SetActive(true);

    EXPECT_EQ(calls, (std::vector<std::string>{"tower 000", "tower 251", "item 1", "open"}));
    engine::GameObject* range = prepare->range.Get();
    ASSERT_NE(range, nullptr);
    EXPECT_FALSE(range->activeSelf());
}

TEST_F(PrepareObjectTest, ARangeGivenByTheSceneIsKeptAndMissingPoolsAreSkipped) {
    engine::GameObject* circle = world().CreateObject("SharedRange");
    PrepareObject* prepare = Configure();
    prepare->range = circle->Ref();
    prepare->AllTower.push_back(TemplateOf<Unit::Tower::BaseTower>(Constant::PrefabPath::Tower(1, 0, 0)));
    prepare->go().SetActive(true);

    EXPECT_EQ(prepare->range.Get(), circle);
    EXPECT_EQ(PrepareObject::Instance(), prepare);
}

}  // namespace
}  // namespace Gameplay
