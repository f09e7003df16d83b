#pragma once
#include "effects/BaseItem.h"
#include "effects/SlowStatus.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/Handle.h"
#include "engine/ParticleEmitter.h"

namespace Unit::Item {

// Freezes the air over an area: every enemy that meets it while it goes off, fliers included, is
// slowed by the slow rule (a stronger slow already on it stays, an equal one restarts).
class FrozenItem : public engine::ComponentT<FrozenItem, BaseItem> {
    CK_METHODS(FrozenItem, BaseItem, CK_METHOD(FrozenItem, OnFinishAnim), CK_METHOD(FrozenItem, Reset))

public:
    CK_CLASS_NAME(FrozenItem);
    static constexpr float kLinger = 3.0f;  // seconds the frost shows after the blast

    engine::Ref<Unit::Status::SlowStatus> myStatus;  // the slow's template
    float duration = 0;                              // seconds
    float slowScale = 0;
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<engine::ParticleEmitter> myPS;
    // The area: live only while "item_freeze" plays, so an item under the finger slows nobody.
    engine::Ref<engine::Collider2D> area;

    void ReadRow(const Data::CSVTable& table, size_t row) override {
        BaseItem::ReadRow(table, row);
        duration = Data::CSVReader::Scaled(table, row, "freeze_time", 1000);
    }

    void Init() override;
    void ActiveItem() override;
    void Reset() override;
    // The end of "item_freeze".
    void OnFinishAnim();

    void Awake() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void SetAreaLive(bool live);
    engine::Ref<engine::AudioSource> sound_;
};

}  // namespace Unit::Item
