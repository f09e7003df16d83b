/*
 * Checks the warm-up that PrepareObject runs when its object becomes active: listed enemies wait
 * in the spawner's pools, field pools are warmed by kind, and fieldReady is raised at the end. A
 * test takes an inactive object from Configure, fills in its lists or range, then calls
 * SetActive(true). The whole warm-up happens inside that call, so the expectations follow without
 * a Tick.
 */
#include "battle/PrepareObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleEvents.h"
#include "battle/EnemySpawner.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"
#include "support/RecordingFieldPool.h"

namespace Gameplay {
namespace {

using Unit::Enemy::EnemyController;
using Unit::Enemy::EnemySpawner;

class PrepareObjectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to run before TemplateOf is used, because that helper dereferences the template it
        // looks up.
        content::RegisterUnitTemplates();
        Data::GameData::ResetInstance();
    }
    void TearDown() override {
        Data::GameData::ResetInstance();
        EngineTest::TearDown();
    }
    // The warm-up object, configured while inactive so its lists are there when it wakes.
    PrepareObject* Configure() {
        engine::GameObject* obj = world().CreateObject("PrepareObject");
        // Deactivating must precede AddComponent, or the component would wake while AllEnemy is
        // still empty.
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
    // Walks through every kind and not just the listed ones: kind 4 must have one idle enemy,
    // while kind 5 must have none.
    for (int id = 0; id < EnemySpawner::kKinds; ++id) {
        const bool listed = std::find(kinds.begin(), kinds.end(), id) != kinds.end();
        EXPECT_EQ(spawner->IdleCount(id), listed ? 1u : 0u) << "kind " << id;
    }
    // The pooled enemies exist by now, so an empty search result shows that they are inactive.
    std::vector<EnemyController*> active;
    world().FindObjectsOfType(active);
    EXPECT_TRUE(active.empty());
    EXPECT_EQ(Data::GameData::Instance().NumberOfEnemyActive, 0);
}

// Pools of every kind, made in a muddled order: towers warm before the enemies, the others after
// them in kind order (pools of one kind in the order they were made), and the field is ready last.
TEST_F(PrepareObjectTest, ThePoolsInTheSceneAreWarmedInKindOrderAndTheFieldIsReadyLast) {
    std::vector<std::string> calls;
    // All pools append to the same vector, which makes the order between different pools visible.
    // They keep its address, so it must outlive their calls.
    auto pool = [&](const char* name, FieldPoolKind kind) {
        auto* p = world().CreateObject(name)->AddComponent<cktest::RecordingFieldPool>();
        p->name = name;
        p->kind = kind;
        p->calls = &calls;
    };
    // Warming in creation order would log items, explosions, towers, bullets, more items, and the
    // comparison below would fail.
    pool("items", FieldPoolKind::Items);
    pool("explosions", FieldPoolKind::Explosions);
    pool("towers", FieldPoolKind::Towers);
    pool("bullets", FieldPoolKind::Projectiles);
    pool("more items", FieldPoolKind::Items);
    BattleEvents::Get().fieldReady.AddListener([&] { calls.push_back("ready"); });

    PrepareObject* prepare = Configure();
    prepare->AllEnemy.push_back(TemplateOf<EnemyController>(Constant::PrefabPath::Enemy(0)));
    // Waking the spawner alone must not warm any field pool; only the activation of the warm-up
    // object does.
    EnemySpawner::Instance()->go().SetActive(true);
    EXPECT_TRUE(calls.empty());
    prepare->go().SetActive(true);

    EXPECT_EQ(calls, (std::vector<std::string>{"towers warm", "bullets warm", "explosions warm", "items warm",
                                               "more items warm", "ready"}));
    EXPECT_EQ(EnemySpawner::Instance()->IdleCount(0), 1u);
    // The test left range unset, so the warm-up has to supply one itself and keep it hidden.
    engine::GameObject* range = prepare->range.Get();
    ASSERT_NE(range, nullptr);
    EXPECT_FALSE(range->activeSelf());
}

TEST_F(PrepareObjectTest, ARangeGivenByTheSceneIsKeptAndABattleWithoutPoolsStillOpens) {
    engine::GameObject* circle = world().CreateObject("SharedRange");
    // A counter instead of a flag, so that raising fieldReady twice would also fail.
    int ready = 0;
    BattleEvents::Get().fieldReady.AddListener([&] { ++ready; });
    PrepareObject* prepare = Configure();
    prepare->range = circle->Ref();
    prepare->go().SetActive(true);

    EXPECT_EQ(prepare->range.Get(), circle);
    EXPECT_EQ(PrepareObject::Instance(), prepare);
    EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace Gameplay
