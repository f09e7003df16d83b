/*
 * Builds a small working shop for the tests of this folder: a closed popup, its item panel and two
 * slots, each tied to an item template. The player's record is dropped and loaded again before the
 * widgets are made, so a test starts from first-run values. Tests open the shop through the shop
 * pointer, reach the cards through Slot() and change the balance through the UserData singleton.
 */
#pragma once
#include <string>

#include "effects/BaseItem.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"
#include "progress/UserDataManager.h"
#include "screens/ScreensFixture.h"
#include "screens/gameplay/shop/ItemShopPopupController.h"
#include "screens/gameplay/shop/ItemSlot.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "support/TempDataFolder.h"

namespace screens_test {

// A shop with one slot per item, the items' templates carrying the table's values, and the
// player's record kept in a fresh data folder (read, or made, as at the start of a run).
class ShopTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // Must come before the manager is created and ticked, or the values of an earlier test
        // could remain in the singleton.
        Data::UserData::ResetInstance();
        Data::UserDataManager::Instance();
        Tick();  // the record's files are read or made as the manager starts

        engine::GameObject* canvas = Canvas("PopupCanvas");
        engine::GameObject* root = Widget(canvas, "shop");
        // The popup starts closed; a test opens it with Show().
        root->SetActive(false);
        shop = root->AddComponent<ShopPopupController>();
        shop->gemText = Text(root, "gemText");
        shop->description = Text(root, "description");
        engine::GameObject* tab = ButtonObject(root, "ButtonItems");
        shop->itemBtn = tab->GetComponent<engine::ui::Button>();
        shop->itemText = Text(tab, "label");
        shop->selected = engine::Color::FromRgb(0x5a3804);
        shop->selectedSprite = "tab_selected";

        engine::GameObject* panel = Widget(root, "itemShop");
        // The panel is closed as well, and opening the shop is expected to open it.
        panel->SetActive(false);
        items = panel->AddComponent<ItemShopPopupController>();
        shop->itemShop = items;
        items->itemDescription = Text(panel, "itemDescription");
        // The ids match the order of the calls, so Slot(0) is item 0 at 15 gems and Slot(1) is
        // item 1 at 10 gems.
        AddSlot(panel, 0, "Meteor Shower", "Rains meteors.", 15, {-300, 0});
        AddSlot(panel, 1, "Deep Freeze", "Slows them all.", 10, {300, 0});
    }
    void TearDown() override {
        // Drops the changed record so that it does not reach the next test.
        Data::UserData::ResetInstance();
        ScreensTest::TearDown();
    }

    engine::ui::Text* Text(engine::GameObject* parent, const char* name) {
        return Widget(parent, name)->AddComponent<engine::ui::Text>();
    }
    // Makes one card: a template with the item's values, a slot pointing at both the template and
    // the panel, and child widgets for the slot to write into. Id 0 gives the card "ItemSlot0" and
    // the picture "item_0".
    void AddSlot(engine::GameObject* panel, int id, const char* name, const char* description, int price,
                 engine::Vec2 pos) {
        auto* item = world().CreateTemplateObject("Items/item")->AddComponent<Unit::Item::BaseItem>();
        item->id = id;
        item->myName = name;
        item->description = description;
        item->price = price;
        engine::GameObject* card = Widget(panel, "ItemSlot" + std::to_string(id), pos, {500, 600});
        auto* slot = card->AddComponent<Gameplay::ItemShop::ItemSlot>();
        slot->myManager = items;
        slot->myItem = item;
        slot->itemName = Text(card, "name");
        slot->itemImage = Widget(card, "ButtonInfo")->AddComponent<engine::ui::Image>();
        slot->itemSprite = "item_" + std::to_string(id);
        slot->currentQuantity = Text(card, "quantity");
        slot->priceText = Text(card, "price");
        // Slot() reads this list by position without a range check, so its index must stay below
        // the number of cards added.
        items->items.emplace_back(slot);
    }
    Gameplay::ItemShop::ItemSlot* Slot(size_t i) const { return items->items[i].Get(); }

    // As a member it exists before SetUp loads the record and is still there when TearDown drops
    // it.
    cktest::TempDataFolder folder;
    ShopPopupController* shop = nullptr;
    ItemShopPopupController* items = nullptr;
};

}  // namespace screens_test
