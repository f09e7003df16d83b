/*
 * Finds the pools by scanning the world's components afresh on each call, keeping no list in
 * between.
 */
#include "battle/FieldPool.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/World.h"

namespace Gameplay {

std::vector<FieldPool*> FieldPool::InScene(FieldPoolKind first, FieldPoolKind last) {
    std::vector<engine::Component*> all;
    engine::World::Get().FindObjectsOfType(all);
    std::vector<FieldPool*> pools;
    for (engine::Component* c : all) {
        // FieldPool does not derive from Component, so this casts across; other components give
        // null.
        auto* pool = dynamic_cast<FieldPool*>(c);
        if (pool && pool->PoolKind() >= first && pool->PoolKind() <= last) pools.push_back(pool);
    }
    // Stable, so pools of one kind keep the search's order.
    std::stable_sort(pools.begin(), pools.end(),
                     [](const FieldPool* a, const FieldPool* b) { return a->PoolKind() < b->PoolKind(); });
    return pools;
}

}  // namespace Gameplay
