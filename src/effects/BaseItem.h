#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace Unit::Item {

// A battle item. For now the values the item table writes into its template; placing and
// setting it off come with the battle items.
class BaseItem : public engine::ComponentT<BaseItem> {
public:
    CK_CLASS_NAME(BaseItem);

    int32_t id = 0;  // pool key, index into the player's quantities and the mission's locks
    std::string myName;
    std::string description;
    int32_t price = 0;  // gems
};

}  // namespace Unit::Item
