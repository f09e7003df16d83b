#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "screens/worldmap/upgrade/ButtonItem.h"

namespace WorldMap {

// One upgrade track's row of level buttons, by level.
class GroupItem : public engine::ComponentT<GroupItem> {
public:
    CK_CLASS_NAME(GroupItem);

    std::vector<engine::Ref<ButtonItem>> items;

    // The button of a level, or null when the row has none.
    ButtonItem* Item(int level) const;

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace WorldMap
