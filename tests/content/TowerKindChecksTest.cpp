/*
 * Runs the tower check twice, first on the shipped towers, which must give no problem, then after
 * stretching one chain tower until its damage would turn into healing.
 */
#include "content/TowerKindChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "content/UnitTemplates.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"
#include "towers/ChainLightingTower.h"

namespace content {
namespace {

class TowerKindChecksTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUnitTemplates();
    }
    static std::string Lines(const ContentReport& r) {
        std::string all;
        for (const ContentProblem& p : r.Problems())
            all += p.file + ": " + p.text + "\n";
        return all;
    }
};

TEST_F(TowerKindChecksTest, TheShippedChainsNeverHealAndALongerChainWouldBeReported) {
    ContentReport shipped;
    CheckTowerKinds(shipped);
    EXPECT_TRUE(shipped.Problems().empty()) << Lines(shipped);
    // Every chain of the game is checked: one reaching too far is named.
    auto* chain = engine::Templates::Get(Constant::PrefabPath::Tower(2, 3, 0))
                      ->GetComponent<Unit::Tower::ChainLightingTower>();
    ASSERT_NE(chain, nullptr);
    // Templates::Get hands out the registered template itself and not a copy, so these changes are
    // what the second check reads.
    chain->numOfEnemy = 7;
    chain->damageReduce = 0.2f;
    ContentReport bad;
    CheckTowerKinds(bad);
    // Exactly one problem means the other towers still pass, and it makes reading element 0 below
    // valid.
    ASSERT_EQ(bad.Problems().size(), 1u) << Lines(bad);
    EXPECT_NE(bad.Problems()[0].text.find("would heal"), std::string::npos) << Lines(bad);
}

}  // namespace
}  // namespace content
