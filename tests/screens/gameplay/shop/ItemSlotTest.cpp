/*
 * Checks what a shop slot shows and what buying does to the gems, the stock and the saved files.
 * The tests use the shop built by ShopTest, where slot 0 costs 15 gems and slot 1 costs 10, and
 * act on the UserData singleton that the slots read. Purchases are checked in memory, on the label
 * and in storage.
 */
#include "screens/gameplay/shop/ItemSlot.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/PreferenceStore.h"
#include "foundation/Balance.h"

namespace screens_test {
namespace {

class ItemSlotTest : public ShopTest {};

TEST_F(ItemSlotTest, ASlotShowsItsItemWithTheStockAndPriceWhenTheShopOpens) {
    shop->Show();
    const auto* slot = Slot(0);
    EXPECT_EQ(slot->itemName->text, "Meteor Shower");
    EXPECT_EQ(slot->itemImage->sprite, "item_0");
    EXPECT_EQ(slot->currentQuantity->text, "you own: 2");  // a first run's stock
    EXPECT_EQ(slot->priceText->text, "15");
    // The text lands in the panel's shared description label, not on the slot's own card.
    Slot(1)->ShowItemInfo();
    EXPECT_EQ(items->itemDescription->text, "Slows them all.");
}

TEST_F(ItemSlotTest, ABuyWithExactlyThePriceSavesBothAtOnceAndOneGemShortChangesNothing) {
    struct Case {
        int gems;
        bool bought;
    };
    // The refused row must come first: it leaves the stock at 2, from which the second row's
    // purchase makes 3.
    for (const Case c : {Case{14, false}, Case{15, true}}) {
        Data::UserData& user = Data::UserData::Instance();
        user.SetGem(c.gems);
        shop->Show();
        // Both snapshots are taken after the balance is set and the shop opened, so a difference
        // later can only come from Buy.
        const std::string record = engine::PreferenceStore::GetString("user_data");
        const std::string itemFile = folder.Read("item.txt");
        Slot(0)->Buy();
        if (c.bought) {
            EXPECT_EQ(user.Gem(), 0);
            EXPECT_EQ(user.UserItemData.quantityOfItem[0], 3);
            EXPECT_EQ(engine::PreferenceStore::GetString("user_data"),
                      R"({"upgradeData":[0,0,0,0,0],"gem":0})");
            // The second line holds five quantities, each closed by "@"; just the first has moved
            // from 2 to 3.
            EXPECT_EQ(folder.Read("item.txt"), "5\n3@2@2@2@2@");
            EXPECT_EQ(Slot(0)->currentQuantity->text, "you own: 3");
        } else {
            EXPECT_EQ(user.Gem(), 14);
            EXPECT_EQ(user.UserItemData.quantityOfItem[0], 2);
            EXPECT_EQ(engine::PreferenceStore::GetString("user_data"), record) << "nothing is written";
            EXPECT_EQ(folder.Read("item.txt"), itemFile);
            EXPECT_EQ(Slot(0)->currentQuantity->text, "you own: 2");
        }
        shop->Hide();
    }
}

TEST_F(ItemSlotTest, AFullStockIsNotChargedForAndNeverWraps) {
    // Once a purchase at the int32 maximum charged its gems and stored -2147483648.
    Data::UserData& user = Data::UserData::Instance();
    user.SetGem(100);
    for (const int32_t stock : {Balance::kMaxItemStock, 2147483647}) {
        user.UserItemData.quantityOfItem[0] = stock;
        Slot(0)->Buy();
        EXPECT_EQ(user.UserItemData.quantityOfItem[0], stock);
        EXPECT_EQ(user.Gem(), 100);
    }
    // One below the cap a purchase still goes through: the stock reaches the cap and 100 - 15
    // leaves 85 gems.
    user.UserItemData.quantityOfItem[0] = Balance::kMaxItemStock - 1;
    Slot(0)->Buy();
    EXPECT_EQ(user.UserItemData.quantityOfItem[0], Balance::kMaxItemStock);
    EXPECT_EQ(user.Gem(), 85);
}

TEST_F(ItemSlotTest, APriceBeyondTheBalanceIsGreyedOut) {
    shop->Show();
    // Changed after opening, so the colours must be refreshed by the frame and not just by Show. A
    // balance of 12 lies between the two prices, which gives one slot of each colour.
    Data::UserData::Instance().SetGem(12);
    Tick();
    EXPECT_EQ(Slot(0)->priceText->color, Slot(0)->priceShortColor);  // 15 gems
    EXPECT_EQ(Slot(1)->priceText->color, Slot(1)->priceColor);       // 10 gems
}

TEST_F(ItemSlotTest, ASlotWithoutAnItemOnlyClearsTheDescription) {
    items->itemDescription->text = "something";
    Slot(0)->myItem = nullptr;
    // With plenty of gems, the missing item is the sole reason for the refusal.
    Data::UserData::Instance().SetGem(100);
    Slot(0)->Buy();
    EXPECT_EQ(items->itemDescription->text, "");
    EXPECT_EQ(Data::UserData::Instance().Gem(), 100);
}

}  // namespace
}  // namespace screens_test
