#pragma once
#include "effects/BaseItem.h"

namespace Unit::Item {

// Slows every enemy in an area.
class FrozenItem : public engine::ComponentT<FrozenItem, BaseItem> {
public:
    CK_CLASS_NAME(FrozenItem);

    float duration = 0;  // seconds
    float slowScale = 0;
};

}  // namespace Unit::Item
