#pragma once
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "widgets/BasePopup.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class ItemShopPopupController;

// The shop, in the battle and on the world map: sells battle items for gems. While it is open the
// battle's time stands still; closing it gives back the time scale it found and, in the battle,
// refreshes the item bar so new stock can be used at once.
class ShopPopupController : public engine::ComponentT<ShopPopupController, BasePopup> {
public:
    CK_CLASS_NAME(ShopPopupController);

    engine::Ref<ItemShopPopupController> itemShop;
    // The battle has an item bar to refresh on close; the world map has none.
    bool reloadItemList = false;
    engine::Ref<engine::ui::Text> gemText;
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Button> itemBtn;
    engine::Ref<engine::ui::Text> itemText;
    engine::Color selected = engine::Color::White();
    std::string selectedSprite;

    void Show() override;
    void Hide() override;

    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void OpenItemShop();
    float timeScaleBefore_ = 1;
};
