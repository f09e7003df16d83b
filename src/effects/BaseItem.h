#pragma once
#include <cstdint>
#include <string>

#include "data/TableUnit.h"

namespace Unit::Item {

// A battle item: placed under the finger (Init), set off where the finger lifts (ActiveItem),
// and back in ItemSpawner's pool when it is done or the field is cleared (Reset, which returns
// it itself: a caller never returns it again).
class BaseItem : public engine::ComponentT<BaseItem, Data::TableUnit> {
public:
    CK_CLASS_NAME(BaseItem);

    int32_t id = 0;  // pool key, index into the player's quantities and the mission's locks
    std::string myName;
    std::string description;
    int32_t price = 0;  // gems
    // The item button's pictures.
    std::string selectedSprite;
    std::string normalSprite;

    // The columns every item has; kinds add their own after.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        id = CSVReader::Int(table, row, "id");
        myName = CSVReader::Text(table, row, "name");
        description = CSVReader::Text(table, row, "description");
        price = CSVReader::Int(table, row, "price");
    }

    virtual void Init() {}
    virtual void ActiveItem() {}
    virtual void Reset() {}

    // Whether it is out on the field (placed or going off), for the state dump.
    bool IsOut() const;

protected:
    void ReturnToPool();
};

}  // namespace Unit::Item
