/*
 * Hands out battle items from per-kind idle lists, fills those lists at warm-up and empties the
 * field on a restart.
 */
#include "effects/ItemSpawner.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Item {

ItemSpawner::ItemSpawner()
    : poolItem({.name = "ItemSpawner", .noun = "item", .kinds = kKinds, .listOnce = true},
               &Constant::PrefabPath::Item) {}

void ItemSpawner::WarmUp() {
    for (const engine::Ref<BaseItem>& templ : warmUpTemplates) {
        if (const BaseItem* t = templ.Get()) {
            if (BaseItem* item = GetItem(t->id)) PushItem(item);
        }
    }
}

// Null is ignored. The item is switched off before it is listed, so the pool receives it inactive.
void ItemSpawner::PushItem(BaseItem* item) {
    if (!item) return;
    item->go().SetActive(false);
    poolItem.Return(item, item->id, *this);
}

// The result refers to one shared buffer that the next call clears and refills; copy it to keep
// it.
const std::vector<BaseItem*>& ItemSpawner::LiveItems() {
    scratch_.clear();
    engine::World::Get().FindObjectsOfType(scratch_);
    return scratch_;
}

void ItemSpawner::PushAllItems() {
    // Copied first: each reset takes its item off the field.
    std::vector<BaseItem*> live = LiveItems();
    for (BaseItem* item : live)
        item->Reset();
}

}  // namespace Unit::Item
