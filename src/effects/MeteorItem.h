#pragma once
#include "effects/BaseItem.h"

namespace Unit::Item {

// Rains meteors on a chosen spot.
class MeteorItem : public engine::ComponentT<MeteorItem, BaseItem> {
public:
    CK_CLASS_NAME(MeteorItem);

    int32_t numOfMeteor = 0;
    float damage = 0;
    float radius = 0;  // world units
};

}  // namespace Unit::Item
