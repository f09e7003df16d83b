#pragma once
#include <string_view>

namespace engine {

// The order of the sorting layers, back to front: "Default", then any layer the game does not
// know (in name order, so a typo still draws deterministically), then "tower n enemy", then
// "bullet". Within one layer, drawing goes by sorting order, then z (smaller z in front).
class SortingLayers {
public:
    // 0 "Default", 1 an unknown layer, 2 "tower n enemy", 3 "bullet".
    static int Group(std::string_view layer);
    // Negative, zero or positive as layer a draws behind, with or in front of layer b.
    static int Compare(std::string_view a, std::string_view b);
};

}  // namespace engine
