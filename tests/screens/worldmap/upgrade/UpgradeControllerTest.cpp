/*
 * Drives the upgrade popup by tapping its named widgets, then checks the outcome in the widgets,
 * in the player record and its saved form, and in the damage of the tower templates. Each test
 * sets missions, levels and gems before OpenScreen, which shows the popup and waits until it is
 * refreshed. A tap changes the selection or the record, and the tests read both back afterwards.
 * The player record and the templates outlive a single popup, so a test that loops over cases has
 * to put back whatever the previous case changed.
 */
#include "screens/worldmap/upgrade/UpgradeController.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/worldmap/upgrade/UpgradeFixture.h"

namespace WorldMap {
namespace {

using S = ButtonItemState;

class UpgradeControllerTest : public upgrade_test::UpgradeTest {
protected:
    // Lists the damage of one kind's templates in row order, so two calls can be compared index by
    // index. Each row must hold a BaseTower, because the cast result is dereferenced directly.
    std::vector<float> Damages(int kind) {
        std::vector<float> out;
        for (size_t row = 0; row < manager->AllTowers[static_cast<size_t>(kind)].tower.size(); ++row)
            out.push_back(Tower(kind, row)->damage);
        return out;
    }
    static engine::ui::Button* Buy(const UpgradeController& s) { return s.buttonUpgrade.Get(); }
};

// Levels below the bought count are Done, the level at that count is Unlock if its mission is
// reachable, and the rest are Lock. With two bought, level 2 comes next and needs mission 3, so it
// is Lock at two reachable missions and Unlock at three.
TEST_F(UpgradeControllerTest, LevelsShowLockedBuyableOrBoughtFromMissionsAndLevels) {
    struct Case {
        const char* what;
        int reachable;
        int bought;
        std::array<S, 5> states;  // track 0
    };
    // Reach opens missions but takes none back, and the record is shared by the cases, so the
    // reachable counts must not go down from one row to the next.
    const Case cases[] = {
        {"first run", 1, 0, {S::Unlock, S::Lock, S::Lock, S::Lock, S::Lock}},
        {"one bought", 2, 1, {S::Done, S::Unlock, S::Lock, S::Lock, S::Lock}},
        {"next needs mission 3", 2, 2, {S::Done, S::Done, S::Lock, S::Lock, S::Lock}},
        {"mission 3 reached", 3, 2, {S::Done, S::Done, S::Unlock, S::Lock, S::Lock}},
        {"bought past a later requirement", 3, 4, {S::Done, S::Done, S::Done, S::Done, S::Lock}},
    };
    for (const Case& c : cases) {
        Reach(c.reachable);
        User().upgradeData[0] = c.bought;
        UpgradeController* screen = OpenScreen();
        for (int l = 0; l < 5; ++l) {
            const ButtonItem* item = screen->Item(0, l);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->State(), c.states[static_cast<size_t>(l)]) << c.what << ", level " << l;
            EXPECT_EQ(item->go().GetComponent<engine::ui::Image>()->sprite,
                      item->SpriteFor(c.states[static_cast<size_t>(l)]))
                << c.what;
        }
        engine::Destroy(screen->go().Parent());
        Tick();
    }
}

// Locked and bought levels must react to a tap as well, since the player can read about them
// without being able to buy. The price is hidden just for the bought level.
TEST_F(UpgradeControllerTest, ATappedLevelShowsItsDetailsAndWhetherItCanBeBought) {
    Reach(2);
    User().upgradeData[0] = 1;
    // More than the dearest level costs (180), so a disabled buy button in these cases comes from
    // the level's state and not from a lack of gems.
    User().gem = 500;
    UpgradeController* screen = OpenScreen();
    struct Case {
        int track, level;
        bool buyable;
        bool priceShown;
        S look;
        const char* requirement;
    };
    // The last row isolates the order rule: mission 1 is reachable, yet level 2 of track 1 stays
    // locked because levels 0 and 1 are not bought.
    const Case cases[] = {
        {0, 1, true, true, S::Unlock, "Requirement: Mission 2"},  // the next level
        {0, 0, false, false, S::Done, "Requirement: Mission 1"},  // bought
        {0, 2, false, true, S::Lock, "Requirement: Mission 3"},   // mission not reached
        {1, 2, false, true, S::Lock, "Requirement: Mission 1"},   // above the next level
    };
    for (const Case& c : cases) {
        TapName(ItemName(c.track, c.level));
        const Parameter::Upgrade r = Parameter::UpgradeParameter::Instance().GetUpgrade(c.track, c.level);
        EXPECT_EQ(screen->ItemId(), c.track);
        EXPECT_EQ(screen->ItemLevel(), c.level);
        EXPECT_EQ(screen->ItemCost(), r.cost);
        EXPECT_EQ(screen->title->text, r.name);
        EXPECT_EQ(screen->description->text, r.desc);
        EXPECT_EQ(screen->requirement->text, c.requirement);
        EXPECT_EQ(Buy(*screen)->interactable, c.buyable) << r.name;
        EXPECT_EQ(screen->gemIcon->activeSelf(), c.priceShown) << r.name;
        EXPECT_EQ(screen->cost->go().activeSelf(), c.priceShown) << r.name;
        EXPECT_EQ(screen->upgradeIcon->sprite, screen->Item(c.track, c.level)->SpriteFor(c.look)) << r.name;
        // The marker sits on the tapped button.
        const engine::Vec2 at =
            screen->selected->GetComponent<engine::ui::RectTransform>()->GetScreenPosition();
        const engine::Vec2 button = screen->Item(c.track, c.level)
                                        ->go()
                                        .GetComponent<engine::ui::RectTransform>()
                                        ->GetScreenPosition();
        EXPECT_NEAR(at.x, button.x, 0.5f);
        EXPECT_NEAR(at.y, button.y, 0.5f);
    }
}

// The price is 100, so 99 gems must change nothing and 100 must leave exactly 0. Reach is not
// called here, so the purchase also relies on a fresh record having mission 1 open.
TEST_F(UpgradeControllerTest, BuyingTakesExactlyThePriceAndNeverOneGemMore) {
    struct Case {
        int gems;
        bool bought;
        int gemsAfter;
    };
    const Case cases[] = {{99, false, 99}, {100, true, 0}};
    for (const Case& c : cases) {
        User().gem = c.gems;
        // Both cases run after a single SetUp, so levels, saved record and tower values are put
        // back by hand. The baseline damages are read after the tables, or they could still carry
        // an earlier change.
        User().upgradeData = {};
        engine::PreferenceStore::DeleteKey("user_data");
        manager->ReadRegularTables();
        const std::vector<float> before = Damages(0);
        UpgradeController* screen = OpenScreen();
        TapName("upgrade/ButtonBuy");  // level 0 of track 0 is selected from the start, price 100

        EXPECT_EQ(User().Gem(), c.gemsAfter);
        EXPECT_EQ(User().GetLevelOfUpgrade(0), c.bought ? 1 : 0);
        EXPECT_EQ(screen->Level(0), c.bought ? 1 : 0);
        EXPECT_EQ(screen->Item(0, 0)->State(), c.bought ? S::Done : S::Unlock);
        // A purchase must save the new level and the reduced gem count together, so the whole
        // record is compared and not just one field.
        engine::PreferenceStore::Reload();
        EXPECT_EQ(engine::PreferenceStore::GetString("user_data"),
                  c.bought ? R"({"upgradeData":[1,0,0,0,0],"gem":0})" : "");
        // The templates themselves must change at the moment of buying: 10 percent gives a factor
        // of 1.1, and a refused tap leaves the damage as it was.
        const std::vector<float> after = Damages(0);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_FLOAT_EQ(after[i], c.bought ? before[i] * 1.1f : before[i]);
        // The next case builds a popup with the same widget names, and TapName looks widgets up by
        // name, so the old one has to go first.
        engine::Destroy(screen->go().Parent());
        Tick();
    }
}

// Two levels of 10 percent multiply to 1.1 * 1.1 = 1.21. Adding them would give 1.20, which is off
// by 0.01 of the base damage, ten times the tolerance used below.
TEST_F(UpgradeControllerTest, BoughtLevelsCompoundOnEveryTemplateOfTheKindAtOnce) {
    Reach(2);
    User().gem = 1000;
    const std::vector<float> archers = Damages(0);
    // A second kind serves as the control: buying on track 0 must leave it exactly equal.
    const std::vector<float> liquids = Damages(1);
    UpgradeController* screen = OpenScreen();
    // The first buy takes level 0, which is selected on opening. Level 1 is then tapped
    // explicitly, so the second buy costs 120.
    TapName("upgrade/ButtonBuy");
    TapName(ItemName(0, 1));
    TapName("upgrade/ButtonBuy");

    EXPECT_EQ(screen->Level(0), 2);
    EXPECT_EQ(User().Gem(), 1000 - 100 - 120);
    const std::vector<float> after = Damages(0);
    for (size_t i = 0; i < archers.size(); ++i)
        EXPECT_NEAR(after[i], archers[i] * 1.21f, 1e-3f * archers[i]) << "template " << i;
    EXPECT_EQ(Damages(1), liquids);
    // The next level needs mission 3.
    EXPECT_EQ(screen->Item(0, 2)->State(), S::Lock);
    // 780 gems are left, so money is not what disables the button.
    EXPECT_FALSE(Buy(*screen)->interactable);
}

TEST_F(UpgradeControllerTest, ResetAsksFirstThenReturnsTheGemsAndTheTemplatesTableValues) {
    Reach(2);
    User().gem = 1000;
    // Taken before any purchase and compared for exact equality at the end. Dividing the raised
    // values by 1.21 could leave rounding differences, so a reset has to restore the table values.
    const std::vector<float> archers = Damages(0);
    UpgradeController* screen = OpenScreen();
    EXPECT_FALSE(screen->buttonReset->interactable);  // nothing to reset yet
    TapName("upgrade/ButtonBuy");
    TapName(ItemName(0, 1));
    TapName("upgrade/ButtonBuy");
    ASSERT_TRUE(screen->buttonReset->interactable);

    TapName("upgrade/ButtonReset");
    EXPECT_TRUE(screen->resetConfirm->activeSelf());
    // The selection marker is hidden while the question is open and must come back after either
    // answer.
    EXPECT_FALSE(screen->selected->activeSelf());
    TapName("upgrade/ButtonResetNo");
    EXPECT_FALSE(screen->resetConfirm->activeSelf());
    EXPECT_TRUE(screen->selected->activeSelf());
    EXPECT_EQ(User().GetLevelOfUpgrade(0), 2);

    TapName("upgrade/ButtonReset");
    TapName("upgrade/ButtonResetYes");
    EXPECT_FALSE(screen->resetConfirm->activeSelf());
    EXPECT_TRUE(screen->selected->activeSelf());
    // The full price of both levels comes back: 780 + 100 + 120 = 1000.
    EXPECT_EQ(User().Gem(), 1000);
    EXPECT_EQ(User().GetLevelOfUpgrade(0), 0);
    EXPECT_EQ(screen->Level(0), 0);
    engine::PreferenceStore::Reload();
    EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), R"({"upgradeData":[0,0,0,0,0],"gem":1000})");
    EXPECT_EQ(Damages(0), archers);
    EXPECT_EQ(screen->Item(0, 0)->State(), S::Unlock);
    // Mission 2 is still reachable, but level 1 locks again because level 0 is no longer bought.
    EXPECT_EQ(screen->Item(0, 1)->State(), S::Lock);
    EXPECT_EQ(screen->Item(0, 1)->go().GetComponent<engine::ui::Image>()->color, ButtonItem::kLockTint);
}

// Closing counts as answering no: the question disappears, the marker returns and the bought level
// stays.
TEST_F(UpgradeControllerTest, ClosingDropsAnOpenResetQuestionAndBackCloses) {
    User().gem = 1000;
    UpgradeController* screen = OpenScreen();
    TapName("upgrade/ButtonBuy");
    TapName("upgrade/ButtonReset");
    ASSERT_TRUE(screen->resetConfirm->activeSelf());
    screen->Hide();  // the back key, say
    EXPECT_FALSE(screen->resetConfirm->activeSelf());
    EXPECT_TRUE(screen->selected->activeSelf());
    EXPECT_EQ(User().GetLevelOfUpgrade(0), 1);

    // Hide closed the popup, so it is shown again and given the same half second as in OpenScreen
    // before its back button is tapped.
    screen->Show();
    TickSeconds(0.5);
    TapName("upgrade/ButtonBack");
    EXPECT_FALSE(screen->IsShow());
}

}  // namespace
}  // namespace WorldMap
