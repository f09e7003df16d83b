#pragma once
#include <string>
#include <vector>

#include "data/TableUnit.h"
#include "engine/Handle.h"

namespace Data {

// The item table and the templates its rows feed: row k into item[k].
struct ItemVariable {
    std::string csvData;  // table resource path ("Parameters/item")
    std::vector<engine::Ref<TableUnit>> item;
};

}  // namespace Data
