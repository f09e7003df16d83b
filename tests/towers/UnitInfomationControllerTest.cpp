/*
 * Builds the unit info popup on a canvas, passes it an ArcherTower with hand-set stats and
 * compares the texts it writes.
 */
#include "towers/UnitInfomationController.h"

#include <gtest/gtest.h>

#include "content/TowerMenuBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "towers/ArcherTower.h"

namespace Unit::Tower {
namespace {

class UnitInfomationControllerTest : public testing_support::EngineTest {};

TEST_F(UnitInfomationControllerTest, ShowsATowersStatsWithItsOwnRangeThresholds) {
    engine::GameObject* canvas = world().CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    UnitInfomationController* popup = content::BuildUnitInfoPopup(canvas);
    EXPECT_FALSE(popup->go().activeSelf());
    // With limits 1 and 2, the archer's 2.5 lies above both and reads "long", while 1.5 falls
    // between them and reads "medium".
    popup->shortRange = 1;
    popup->mediumRange = 2;
    ArcherTower archer;
    archer.damage = 7.5f;
    archer.rangeRadius = 2.5f;
    archer.reloadTime = 0.8f;
    archer.slowTime = 1.5f;
    popup->ShowStats(&archer);
    EXPECT_EQ(popup->damage->text, "7.5");
    EXPECT_EQ(popup->range->text, "long");
    EXPECT_EQ(popup->speed->text, "0.8");
    // Duration carries the unit "s", while speed above is the bare number.
    EXPECT_EQ(popup->duration->text, "1.5s");
    EXPECT_EQ(popup->GetRange(1.5f), "medium");
    EXPECT_FLOAT_EQ(popup->GetSlowTime(&archer), 1.5f);
}

}  // namespace
}  // namespace Unit::Tower
