#include "towers/ActionDescription.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "towers/LiquidTower.h"
#include "towers/MenuFixture.h"

namespace towertest {
namespace {

class ActionDescriptionTest : public MenuTest {
protected:
    T::ActionDescription& Board() { return *menu->actDes.Get(); }
    static bool On(const engine::ObjectRef& section) { return section->activeSelf(); }
};

TEST_F(ActionDescriptionTest, ATitleAloneHidesTheCard) {
    T::ActionDescription& board = Board();
    board.ShowTower(Template(0, 0, 0));
    board.ShowTitle("Not enough gold!");
    EXPECT_TRUE(board.IsShow());
    EXPECT_TRUE(On(board.title));
    EXPECT_FALSE(On(board.body));
    EXPECT_FALSE(On(board.towerStat));
    EXPECT_EQ(board.TitleText(), "Not enough gold!");
    EXPECT_EQ(board.BodyText(), "");
}

TEST_F(ActionDescriptionTest, ATowersCardShowsItsNameDescriptionAndStats) {
    auto* liquid = dynamic_cast<T::LiquidTower*>(Template(1, 0, 0));
    ASSERT_NE(liquid, nullptr);
    liquid->myName = "Spray Tower";
    liquid->description = "Sprays the path.";
    liquid->damage = 12;
    liquid->rangeRadius = 3;
    liquid->reloadTime = 1.5f;
    liquid->timeSlow = 0.8f;
    T::ActionDescription& board = Board();
    board.ShowTower(liquid);
    EXPECT_TRUE(On(board.body));
    EXPECT_TRUE(On(board.towerStat));
    EXPECT_EQ(board.action->text, "<color=green><b>Spray Tower</b></color>");
    EXPECT_EQ(board.description->text, "Sprays the path.");
    EXPECT_EQ(board.damage->text, "12");
    EXPECT_EQ(board.range->text, "medium");
    EXPECT_EQ(board.speed->text, "1.5");
    EXPECT_EQ(board.duration->text, "0.8s");

    board.ChangeTitle("Frozen bullet");
    board.ChangeBody("Cold.");
    board.ChangeStat(0, 5, 2.5f, 4);
    EXPECT_EQ(board.TitleText(), "Frozen bullet");
    EXPECT_EQ(board.BodyText(), "Cold.");
    EXPECT_EQ(board.damage->text, "0");
    EXPECT_EQ(board.range->text, "long");
    EXPECT_EQ(board.speed->text, "2.5");
    EXPECT_EQ(board.duration->text, "4");
}

}  // namespace
}  // namespace towertest
