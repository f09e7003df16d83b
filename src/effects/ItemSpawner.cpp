#include "effects/ItemSpawner.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Item {

void ItemSpawner::WarmUp() {
    for (const engine::Ref<BaseItem>& templ : warmUpTemplates) {
        if (const BaseItem* t = templ.Get()) {
            if (BaseItem* item = GetItem(t->id)) PushItem(item);
        }
    }
}

BaseItem* ItemSpawner::GetItem(int id) {
    if (id >= 0 && id < kKinds) {
        auto& idle = poolItem[static_cast<size_t>(id)];
        while (!idle.empty() && !idle.back())
            idle.pop_back();
        if (!idle.empty()) {
            BaseItem* item = idle.back().Get();
            idle.pop_back();
            item->go().SetActive(true);
            item->go().SetParent(&go());
            return item;
        }
    }
    engine::GameObject* made = engine::InstantiatePath(Constant::PrefabPath::Item(id), &go());
    if (!made) return nullptr;
    BaseItem* item = made->GetComponent<BaseItem>();
    if (!item) {
        engine::Log::Errorf("ItemSpawner: template {} has no item", Constant::PrefabPath::Item(id));
        engine::Destroy(made);
    }
    return item;
}

void ItemSpawner::PushItem(BaseItem* item) {
    if (!item) return;
    item->go().SetActive(false);
    if (item->id < 0 || item->id >= kKinds) {
        engine::Log::Errorf("ItemSpawner: no pool for item kind {}", item->id);
        return;
    }
    auto& idle = poolItem[static_cast<size_t>(item->id)];
    for (const auto& r : idle) {
        if (r.Get() == item) return;  // already listed: a second return changes nothing
    }
    idle.emplace_back(item);
}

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

size_t ItemSpawner::IdleCount(int id) const {
    return id >= 0 && id < kKinds ? poolItem[static_cast<size_t>(id)].size() : 0;
}

}  // namespace Unit::Item
