/*
 * Finds a track's button by its level, giving null for a level outside the row instead of reading
 * past the vector.
 */
#include "screens/worldmap/upgrade/GroupItem.h"

#include "engine/RefRemapper.h"

namespace WorldMap {

ButtonItem* GroupItem::Item(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= items.size()) return nullptr;
    return items[static_cast<size_t>(level)].Get();
}

void GroupItem::RemapReferences(engine::RefRemapper& remap) {
    remap(items);
}

}  // namespace WorldMap
