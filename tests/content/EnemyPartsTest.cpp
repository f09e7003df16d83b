/*
 * Instantiates every enemy kind from its registered template and checks that the copy is complete,
 * owns its parts and changes animation when it walks and dies. Collider sizes are gathered over
 * the whole loop and compared at the end, together with the number of logged errors.
 */
#include "content/EnemyParts.h"

#include <gtest/gtest.h>

#include "battle/EnemyController.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/Collider2D.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using Unit::Enemy::EnemyController;

class EnemyPartsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Data::GameData::ResetInstance();
        RegisterUnitTemplates();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Data::GameData::ResetInstance();
    }
};

TEST_F(EnemyPartsTest, EveryKindCarriesItsPartsAndItsCopiesTheirOwn) {
    engine::LogCapture log;
    // Both start beyond any expected radius, so the first collider replaces them.
    float smallest = 1e9f, largest = 0;
    for (int id = 0; id < kEnemyKinds; ++id) {
        engine::GameObject* templ = engine::Templates::Get(Constant::PrefabPath::Enemy(id));
        ASSERT_NE(templ, nullptr);
        auto* collider = templ->GetComponent<engine::Collider2D>();
        ASSERT_NE(collider, nullptr) << id;
        smallest = std::min(smallest, collider->radius);
        largest = std::max(largest, collider->radius);

        engine::GameObject* copy = engine::Instantiate(templ);
        auto* e = copy->GetComponent<EnemyController>();
        // The parts have different types, so the list is spelled out with their common base.
        for (const engine::Component* part : std::initializer_list<const engine::Component*>{
                 e->healthBar.Get(), e->animator.Get(), e->gemText.Get(), e->myRenderer.Get()}) {
            ASSERT_NE(part, nullptr) << id;
            // A reference still pointing into the template would not be null, but it would fail
            // this test.
            EXPECT_TRUE(part->gameObject()->IsDescendantOf(copy)) << id;
        }
        ASSERT_TRUE(e->effectPoint.Alive());
        EXPECT_TRUE(e->effectPoint->IsDescendantOf(copy));
        EXPECT_GT(e->healthBar->go().Parent()->localPosition.y, 0.3f) << id;  // above the head
        EXPECT_EQ(copy->layer(), EnemyController::kAliveLayer);
        // The gem text starts fully transparent.
        EXPECT_EQ(e->gemText->color.a, 0);

        // The art answers the walk and death triggers.
        e->ChangeMoveAnimation(copy->Position() + engine::Vec3{1, 0, 0});
        // Kept as its own string so that it still holds the walking state after the animator moves
        // on.
        const std::string walking(e->animator->CurrentState());
        EXPECT_FALSE(walking.empty()) << id;
        // Equal values of 10 make the blow of 10 lethal for every kind, whatever health its
        // template has.
        e->totalHealthPoint = e->currentHealthPoint = 10;
        e->TakeDamage(10);
        EXPECT_NE(std::string(e->animator->CurrentState()), walking) << id;
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_FLOAT_EQ(smallest, 0.24f);
    EXPECT_FLOAT_EQ(largest, 0.48f);  // the bosses
}

}  // namespace
}  // namespace content
