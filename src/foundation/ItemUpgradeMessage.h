#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "foundation/BaseMessage.h"

// A tap on a level button of the upgrade screen.
class ItemUpgradeMessage : public BaseMessage {
public:
    CK_MESSAGE_KIND(ItemUpgradeMessage)
    ItemUpgradeMessage(int id, int level, engine::Vec3 position)
        : BaseMessage(StaticClassName()), id(id), level(level), position(position) {}

    const int32_t id;             // upgrade track
    const int32_t level;          // level within the track
    const engine::Vec3 position;  // world position of the tapped button
};
