#pragma once
#include <cstddef>
#include <vector>

#include "battle/FieldPool.h"
#include "effects/BaseItem.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "foundation/KindPool.h"
#include "foundation/SceneSingleton.h"

namespace Unit::Item {

// The battle scene's item pool: one list of idle items per kind, listed again the moment they
// are returned. Its object is the parent of every item.
class ItemSpawner : public engine::ComponentT<ItemSpawner>,
                    public SceneSingleton<ItemSpawner>,
                    public Gameplay::FieldPool {
public:
    CK_CLASS_NAME(ItemSpawner);
    static constexpr int kKinds = 2;

    ItemSpawner();
    // A copy starts with empty lists: pooled instances belong to one spawner.
    ItemSpawner(const ItemSpawner& other)
        : ComponentT(other), poolItem(other.poolItem), warmUpTemplates(other.warmUpTemplates) {}

    KindPool<BaseItem> poolItem;  // idle items by kind
    // The templates the warm-up makes one of, each listed once (configuration).
    std::vector<engine::Ref<BaseItem>> warmUpTemplates;

    // The last idle item of that kind, activated, or a new one from its template. Null, with an
    // error logged, for a negative kind or a kind without a template.
    BaseItem* GetItem(int id) { return poolItem.Get(id, go()); }
    // Deactivates it and lists it again at once. An item of a kind without a pool is only
    // deactivated.
    void PushItem(BaseItem* item);
    // A restart's clearing: every item out on the field resets, which returns it.
    void PushAllItems();
    // The items out on the field now, in the order they were made.
    const std::vector<BaseItem*>& LiveItems();

    // The battle's pool of items: one of each listed kind at the warm-up; a restart resets every
    // item out on the field.
    Gameplay::FieldPoolKind PoolKind() const override { return Gameplay::FieldPoolKind::Items; }
    void WarmUp() override;
    void ClearField() override { PushAllItems(); }

    size_t IdleCount(int id) const { return poolItem.IdleCount(id); }

private:
    std::vector<BaseItem*> scratch_;
};

}  // namespace Unit::Item
