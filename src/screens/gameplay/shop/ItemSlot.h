#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace Unit::Item {
class BaseItem;
}
class ItemShopPopupController;

namespace Gameplay::ItemShop {

// One item for sale: its name, picture, the stock the player owns and the price in gems. Buying
// takes the gems and adds one to the stock, both saved at once. The price greys out while the
// player cannot afford it, so the state reads without colour too: the grey price sits beside a
// struck-through gem.
class ItemSlot : public engine::ComponentT<ItemSlot> {
public:
    CK_CLASS_NAME(ItemSlot);

    engine::Ref<ItemShopPopupController> myManager;
    engine::Ref<Unit::Item::BaseItem> myItem;  // the item's template, where the table wrote its values
    engine::Ref<engine::ui::Text> itemName;
    engine::Ref<engine::ui::Image> itemImage;
    engine::Ref<engine::ui::Text> currentQuantity;
    engine::Ref<engine::ui::Text> priceText;

    // The item's picture in the shop.
    std::string itemSprite;
    // Looks of the price: affordable, and not (with the mark that crosses its gem out).
    engine::Color priceColor = engine::Color::White();
    engine::Color priceShortColor{0.6f, 0.6f, 0.6f, 1};
    engine::ObjectRef shortMark;

    void Reset();
    void ShowItemInfo();
    void Buy();

    void OnEnable() override;
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

    // The player's stock of this slot's item (0 without one).
    int Stock() const;
};

}  // namespace Gameplay::ItemShop
