#pragma once
#include <cstdint>
#include <string>

#include "data/TableUnit.h"

namespace Unit::Item {

// A battle item. For now the values the item table writes into its template; placing and
// setting it off come with the battle items.
class BaseItem : public engine::ComponentT<BaseItem, Data::TableUnit> {
public:
    CK_CLASS_NAME(BaseItem);

    int32_t id = 0;  // pool key, index into the player's quantities and the mission's locks
    std::string myName;
    std::string description;
    int32_t price = 0;  // gems

    // The columns every item has; kinds add their own after.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        id = CSVReader::Int(table, row, "id");
        myName = CSVReader::Text(table, row, "name");
        description = CSVReader::Text(table, row, "description");
        price = CSVReader::Int(table, row, "price");
    }
};

}  // namespace Unit::Item
