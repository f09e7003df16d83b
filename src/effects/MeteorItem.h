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

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseItem::ReadRow(table, row);
        numOfMeteor = Data::CSVReader::Int(table, row, "num_of_meteor");
        damage = Data::CSVReader::Float(table, row, "damage");
        radius = Data::CSVReader::Scaled(table, row, "radius", 10);
    }
};

}  // namespace Unit::Item
