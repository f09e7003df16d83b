#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "widgets/BasePopup.h"

namespace engine::ui {
class Text;
}
namespace Gameplay::ItemShop {
class ItemSlot;
}

// The shop's item panel: one slot per item for sale and the description of the one asked about.
// It leaves with the shop's closing clip rather than before it, so the panel never shrinks away
// empty: its own "close" clip ends in OnCloseFinish, which puts it away.
class ItemShopPopupController : public engine::ComponentT<ItemShopPopupController, BasePopup> {
    CK_METHODS(ItemShopPopupController, BasePopup, CK_METHOD(ItemShopPopupController, OnCloseFinish))
public:
    CK_CLASS_NAME(ItemShopPopupController);

    engine::Ref<engine::ui::Text> itemDescription;
    std::vector<engine::Ref<Gameplay::ItemShop::ItemSlot>> items;

    // Every slot's stock line again.
    void Reload();
    void OnCloseFinish();

    void OnEnable() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};
