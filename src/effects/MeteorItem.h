#pragma once
#include "effects/BaseBullet.h"
#include "effects/BaseItem.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

namespace Unit::Item {

// Rains meteors on a chosen spot: one every 0.1 s, each landing within a unit of the spot.
class MeteorItem : public engine::ComponentT<MeteorItem, BaseItem> {
public:
    CK_CLASS_NAME(MeteorItem);
    static constexpr const char* kShowerTag = "meteor";
    static constexpr float kInterval = 0.1f;  // seconds between meteors
    static constexpr float kScatter = 1.0f;   // world units either way of the spot

    engine::Ref<Unit::Bullet::BaseBullet> myMeteor;  // the meteor's template
    engine::Ref<engine::SpriteRenderer> myRenderer;  // the aiming marker
    int32_t numOfMeteor = 0;
    float damage = 0;
    float radius = 0;  // world units

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseItem::ReadRow(table, row);
        numOfMeteor = Data::CSVReader::Int(table, row, "num_of_meteor");
        damage = Data::CSVReader::Float(table, row, "damage");
        radius = Data::CSVReader::Scaled(table, row, "radius", 10);
    }

    void Init() override;
    void ActiveItem() override;
    void Reset() override;

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    static engine::Routine Shower(engine::Ref<MeteorItem> self);
    void SetMarker(bool shown);
};

}  // namespace Unit::Item
