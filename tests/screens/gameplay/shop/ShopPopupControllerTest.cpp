/*
 * Checks that an open shop holds the game's time at zero and that closing it restores the scale it
 * found. The first test runs the same open and close cycle for three places, and also checks the
 * selected tab and the event that refreshes the item bar. The others cover a repeated opening and
 * the gem label.
 */
#include "screens/gameplay/shop/ShopPopupController.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "battle/BattleEvents.h"

namespace screens_test {
namespace {

class ShopPopupControllerTest : public ShopTest {};

TEST_F(ShopPopupControllerTest, OpenTimeStandsStillAndClosingGivesItBackWithTheItemBarRefreshed) {
    struct Case {
        const char* where;
        bool battle;
        float before;  // a shop opened over the defeat board finds the field frozen
    };
    // The second row starts at 0, so Hide must restore the value found at opening; always setting
    // 1 would fail there.
    const Case cases[] = {{"battle", true, 1}, {"defeat board", true, 0}, {"world map", false, 1}};
    int reloads = 0;
    Gameplay::BattleEvents::Get().itemsChanged.AddListener([&reloads] { ++reloads; });
    for (const Case& c : cases) {
        reloads = 0;
        // This flag decides whether closing raises itemsChanged: one reload is expected in the two
        // battle rows and none on the world map.
        shop->reloadItemList = c.battle;
        engine::Time::timeScale = c.before;
        shop->description->text = "old";
        shop->Show();
        EXPECT_TRUE(shop->IsShow()) << c.where;
        EXPECT_EQ(engine::Time::timeScale, 0) << c.where;
        EXPECT_TRUE(items->IsShow()) << c.where;
        EXPECT_EQ(shop->description->text, "") << c.where;
        EXPECT_EQ(shop->itemText->fontSize, 96) << c.where;
        EXPECT_EQ(shop->itemText->color, shop->selected) << c.where;
        EXPECT_EQ(shop->itemBtn->go().GetComponent<engine::ui::Image>()->sprite, "tab_selected") << c.where;
        TickSeconds(0.5);
        EXPECT_EQ(engine::Time::timeScale, 0) << c.where << ": still frozen while open";

        shop->Hide();
        EXPECT_FALSE(shop->IsShow()) << c.where;
        EXPECT_EQ(engine::Time::timeScale, c.before) << c.where;
        EXPECT_EQ(reloads, c.battle ? 1 : 0) << c.where;
    }
}

TEST_F(ShopPopupControllerTest, OpeningTwiceStillGivesBackTheTimeItFirstFound) {
    shop->Show();
    // If this call saved the scale it finds, that would be 0, and Hide would leave the game
    // frozen.
    shop->Show();  // callers open it directly, so nothing guards a second opening
    shop->Hide();
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ShopPopupControllerTest, TheGemBalanceFollowsThePlayerRecordEveryFrame) {
    shop->Show();
    // The balance changes while the shop is open, so the label can match only if the frame
    // refreshes it.
    Data::UserData::Instance().SetGem(42);
    Tick();
    EXPECT_EQ(shop->gemText->text, "42");
}

}  // namespace
}  // namespace screens_test
