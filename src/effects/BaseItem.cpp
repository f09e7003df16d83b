/*
 * Tells whether an item is in play from its object's active state, parents included, and hands
 * finished items to the shared spawner.
 */
#include "effects/BaseItem.h"

#include "effects/ItemSpawner.h"
#include "engine/GameObject.h"

namespace Unit::Item {

bool BaseItem::IsOut() const {
    return go().activeInHierarchy();
}

void BaseItem::ReturnToPool() {
    ItemSpawner::Instance()->PushItem(this);
}

}  // namespace Unit::Item
