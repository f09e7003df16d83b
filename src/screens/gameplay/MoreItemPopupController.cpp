/*
 * Refreshes the item slots from the saved stock and finds the one in use.
 */
#include "screens/gameplay/MoreItemPopupController.h"

#include <string>

#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"

namespace Gameplay {

void MoreItemPopupController::Reload() {
    const auto& stock = Data::UserData::Instance().UserItemData.quantityOfItem;
    for (size_t i = 0; i < itemBtn.size(); ++i) {
        ItemButton* b = itemBtn[i].Get();
        if (!b) continue;
        b->Init();
        // The count is read by slot index while ItemButton spends by item id, so slot i must hold
        // the item with id i for the two to agree. Slots past the end of the stock show 0.
        if (engine::ui::Text* t = b->quantity.Get())
            t->text = std::to_string(i < stock.size() ? stock[i] : 0);
    }
}

ItemButton* MoreItemPopupController::Selected() const {
    for (const auto& ref : itemBtn) {
        if (ItemButton* b = ref.Get(); b && (b->IsSelect() || b->IsTargeting())) return b;
    }
    return nullptr;
}

void MoreItemPopupController::RemapReferences(engine::RefRemapper& remap) {
    BasePopup::RemapReferences(remap);
    for (auto& b : itemBtn)
        remap(b);
}

}  // namespace Gameplay
