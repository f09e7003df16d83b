#pragma once
#include <string>
#include <vector>

#include "effects/BaseItem.h"

namespace Data {

// The item table and the templates its rows feed: row k into item[k].
struct ItemVariable {
    std::string csvData;  // table resource path
    std::vector<engine::Ref<Unit::Item::BaseItem>> item;
};

}  // namespace Data
