/*
 * Shows one item's name, picture, stock and price, and sells it. Enabling fills the slot, Update()
 * repaints the price against the current gems, and Buy() goes through UserData, then has the panel
 * reload its slots' stock lines. Stock is read from UserData each time, so the slot keeps no count
 * of its own.
 */
#include "screens/gameplay/shop/ItemSlot.h"

#include <string>

#include "audio/UISoundManager.h"
#include "effects/BaseItem.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"
#include "screens/gameplay/shop/ItemShopPopupController.h"

namespace Gameplay::ItemShop {
namespace {

// Null for an id outside the stock list: with 5 entries, ids 0 to 4 give a pointer, while -1 and 5
// give null. The pointer leads into the live list, so read it at once and do not keep it.
int32_t* StockOf(const Unit::Item::BaseItem& item) {
    auto& stock = Data::UserData::Instance().UserItemData.quantityOfItem;
    if (item.id < 0 || static_cast<size_t>(item.id) >= stock.size()) return nullptr;
    return &stock[static_cast<size_t>(item.id)];
}

void SetText(const engine::Ref<engine::ui::Text>& t, std::string s) {
    if (engine::ui::Text* text = t.Get()) text->text = std::move(s);
}

}  // namespace

void ItemSlot::RemapReferences(engine::RefRemapper& remap) {
    remap(myManager);
    remap(myItem);
    remap(itemName);
    remap(itemImage);
    remap(currentQuantity);
    remap(priceText);
    remap(shortMark);
}

int ItemSlot::Stock() const {
    const Unit::Item::BaseItem* item = myItem.Get();
    const int32_t* stock = item ? StockOf(*item) : nullptr;
    return stock ? *stock : 0;
}

void ItemSlot::OnEnable() {
    const Unit::Item::BaseItem* item = myItem.Get();
    if (!item) return;
    SetText(itemName, item->myName);
    if (engine::ui::Image* image = itemImage.Get()) image->sprite = itemSprite;
    Reset();
    SetText(priceText, std::to_string(item->price));
}

void ItemSlot::Reset() {
    SetText(currentQuantity, "you own: " + std::to_string(Stock()));
}

void ItemSlot::ShowItemInfo() {
    const Unit::Item::BaseItem* item = myItem.Get();
    ItemShopPopupController* manager = myManager.Get();
    if (item && manager) SetText(manager->itemDescription, item->description);
}

void ItemSlot::Buy() {
    const Unit::Item::BaseItem* item = myItem.Get();
    ItemShopPopupController* manager = myManager.Get();
    if (!item) {
        if (manager) SetText(manager->itemDescription, "");
        return;
    }
    // A refused purchase ends here, with no reload and no sound.
    if (!Data::UserData::Instance().BuyItem(item->id, item->price)) return;
    if (manager) manager->Reload();
    UISoundManager::Play(&UISoundManager::PlaySFXUIBuy);
}

void ItemSlot::Update() {
    const Unit::Item::BaseItem* item = myItem.Get();
    // Having exactly the price is enough: at a price of 50, 49 gems fall short and 50 do not.
    const bool shortOfGems = item && Data::UserData::Instance().Gem() < item->price;
    if (engine::ui::Text* t = priceText.Get()) t->color = shortOfGems ? priceShortColor : priceColor;
    // Comparing first means SetActive() runs only when the state changes, not on every frame.
    if (engine::GameObject* mark = shortMark.Get(); mark && mark->activeSelf() != shortOfGems)
        mark->SetActive(shortOfGems);
}

}  // namespace Gameplay::ItemShop
