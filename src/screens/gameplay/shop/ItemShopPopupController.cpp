/*
 * Keeps the item panel's texts fresh: enabling it blanks the description, and Reload() has each
 * slot that resolves rewrite its stock line.
 */
#include "screens/gameplay/shop/ItemShopPopupController.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"
#include "screens/gameplay/shop/ItemSlot.h"

void ItemShopPopupController::RemapReferences(engine::RefRemapper& remap) {
    BasePopup::RemapReferences(remap);
    remap(itemDescription);
    remap(items);
}

void ItemShopPopupController::OnEnable() {
    if (engine::ui::Text* t = itemDescription.Get()) t->text.clear();
}

void ItemShopPopupController::Reload() {
    for (const auto& slot : items) {
        if (Gameplay::ItemShop::ItemSlot* s = slot.Get()) s->Reset();
    }
}

void ItemShopPopupController::OnCloseFinish() {
    // A panel shown again by the time the clip ends must stay active.
    if (!isShow) go().SetActive(false);
}
