/*
 * Checks the text card of the tower menu: which sections are visible and what each label reads
 * after a title, a tower or a mode's stats are shown. The tests set values on tower templates,
 * pass these to the menu's board and compare the label texts. The last test covers the extra "now"
 * labels that compare an upgrade with the tower already standing.
 */
#include "towers/ActionDescription.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    // A full card is shown first, so the title has visible sections to hide and body text to
    // clear.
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
    // The cast is needed to reach timeSlow, the value behind the duration label.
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
    // Range is shown as a word rather than a number: 3 reads "medium" here, and 5 reads "long"
    // below.
    EXPECT_EQ(board.range->text, "medium");
    EXPECT_EQ(board.speed->text, "1.5");
    EXPECT_EQ(board.duration->text, "0.8s");

    board.ChangeTitle("Frozen bullet");
    board.ChangeBody("Cold.");
    // The arguments are damage, range, reload time and duration, in that order. Zero damage must
    // print as "0" rather than blank, and the duration carries no "s", unlike the 0.8s of the
    // tower's card.
    board.ChangeStat(0, 5, 2.5f, 4);
    EXPECT_EQ(board.TitleText(), "Frozen bullet");
    EXPECT_EQ(board.BodyText(), "Cold.");
    EXPECT_EQ(board.damage->text, "0");
    EXPECT_EQ(board.range->text, "long");
    EXPECT_EQ(board.speed->text, "2.5");
    EXPECT_EQ(board.duration->text, "4");
}

// An upgrade card keeps the target's values and adds the standing tower's under the ones the
// upgrade changes; every other card, a title or a mode's stats show none.
TEST_F(ActionDescriptionTest, AnUpgradeCardAddsTheStandingTowersValuesWhereTheyChange) {
    T::BaseTower* standing = Template(0, 0, 0);
    T::BaseTower* target = Template(0, 1, 0);
    standing->damage = 12;
    standing->rangeRadius = 3;
    standing->reloadTime = 1.5f;
    target->damage = 18;
    target->rangeRadius = 3;
    target->reloadTime = 1.25f;
    T::ActionDescription& board = Board();
    // Reads the labels anew at each call, so one helper serves before and after every change.
    auto current = [&] {
        return std::vector<std::string>{board.currentDamage->text, board.currentRange->text,
                                        board.currentSpeed->text, board.currentDuration->text};
    };
    const std::vector<std::string> none{"", "", "", ""};

    board.ShowTower(target);
    // Must follow ShowTower, which clears these labels, as the "a build card" case below proves.
    board.ShowCurrent(standing);
    EXPECT_EQ(board.damage->text, "18");
    EXPECT_EQ(board.speed->text, "1.25");
    // Damage goes from 12 to 18 and reload from 1.5 to 1.25, so both show the old value; range is
    // 3 on both towers and stays blank.
    EXPECT_EQ(current(), (std::vector<std::string>{"now 12", "", "now 1.5", ""}));

    struct After {
        const char* what;
        std::function<void()> show;
    };
    // Each entry is a call that must leave all four "now" labels empty.
    const After afters[] = {
        {"a build card", [&] { board.ShowTower(target); }},
        {"a title", [&] { board.ShowTitle("Not enough gold!"); }},
        {"a mode's stats", [&] { board.ChangeStat(1, 2, 3, 4); }},
        {"no standing tower", [&] { board.ShowCurrent(nullptr); }},
    };
    for (const After& a : afters) {
        // The labels are filled again before each case, otherwise they would still be blank from
        // the one before and the check would prove nothing.
        board.ShowTower(target);
        board.ShowCurrent(standing);
        a.show();
        EXPECT_EQ(current(), none) << a.what;
    }
}

}  // namespace
}  // namespace towertest
