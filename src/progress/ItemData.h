#pragma once
#include <cstdint>
#include <vector>

namespace Data {

// Stock of each battle item, indexed by the item's id.
struct ItemData {
    explicit ItemData(int length) : quantityOfItem(static_cast<size_t>(length), 0) {}

    std::vector<int32_t> quantityOfItem;
};

}  // namespace Data
