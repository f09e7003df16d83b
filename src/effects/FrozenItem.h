#pragma once
#include "effects/BaseItem.h"

namespace Unit::Item {

// Slows every enemy in an area.
class FrozenItem : public engine::ComponentT<FrozenItem, BaseItem> {
public:
    CK_CLASS_NAME(FrozenItem);

    float duration = 0;  // seconds
    float slowScale = 0;

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseItem::ReadRow(table, row);
        duration = Data::CSVReader::Scaled(table, row, "freeze_time", 1000);
    }
};

}  // namespace Unit::Item
