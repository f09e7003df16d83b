/*
 * Runs CheckTowerMenu and reads the problems it puts in a ContentReport, first on the art as
 * shipped and then with two defects planted. One defect is a replacement animation file in the
 * overlay, the other a blanked picture in a registered tower template.
 */
#include "content/TowerMenuChecks.h"

#include <gtest/gtest.h>

#include <string>

#include "content/UnitTemplates.h"
#include "engine/AnimationController.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"
#include "towers/BaseTower.h"

namespace content {
namespace {

class TowerMenuChecksTest : public testing_support::EngineTest {
protected:
    // Drops cached animation controllers, so one read from the overlay cannot reach a later test.
    void TearDown() override {
        engine::AnimationController::ClearCache();
        EngineTest::TearDown();
    }
    static std::string Lines(const ContentReport& r) {
        std::string all;
        for (const ContentProblem& p : r.Problems())
            all += p.file + ": " + p.text + "\n";
        return all;
    }
    cktest::TempOverlay overlay;
};

TEST_F(TowerMenuChecksTest, TheShippedArtPasses) {
    ContentReport report;
    CheckTowerMenu(report);
    EXPECT_TRUE(report.Problems().empty()) << Lines(report);
}

TEST_F(TowerMenuChecksTest, AMissingStateAndAnUnsetButtonPictureAreReported) {
    // A controller cached earlier would hide the overlay file, so the cache is emptied before the
    // check reads it.
    engine::AnimationController::ClearCache();
    overlay.Write("Animations/point_effect.json",
                  R"({"states": [{"name": "build_tower", "frames": ["points/fx_build_0"], "length": 0.5}]})");
    ContentReport report;
    RegisterUnitTemplates();
    // Changes the registered template itself, which is why registration has to come first.
    engine::Templates::Get(Constant::PrefabPath::Tower(2, 1, 0))
        ->GetComponent<Unit::Tower::BaseTower>()
        ->icon[1] = "";
    CheckTowerMenu(report);
    const std::string lines = Lines(report);
    EXPECT_NE(lines.find("Animations/point_effect.json: no state \"upgrade\", which the build points play"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("Towers/tower_2_1_0: a button picture is not set"), std::string::npos) << lines;
    // Exactly two problems: the planted defects must not set off further reports.
    EXPECT_EQ(report.Problems().size(), 2u) << lines;
}

}  // namespace
}  // namespace content
