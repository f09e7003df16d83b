#pragma once
#include "effects/BaseBullet.h"
#include "engine/Animator.h"
#include "engine/Handle.h"

namespace Unit::Bullet {

// The autobot tower's trap bot: it flies over in an arc, digs in and leaves a spike trap where it
// landed.
class Driller : public engine::ComponentT<Driller, BaseBullet> {
    CK_METHODS(Driller, BaseBullet, CK_METHOD(Driller, Setup), CK_METHOD(Driller, CreateSpikeTrap))

public:
    using BaseBullet::Init;  // the plain Init stays callable beside the one that takes a point
    CK_CLASS_NAME(Driller);
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kArcHeight = 4;

    engine::Ref<engine::Animator> myAnim;
    engine::Ref<BaseBullet> mySpike;  // the trap it plants; only its pool id is used
    float damage = 0;
    float duration = 0;  // seconds the trap stays sprung

    void Init(engine::Vec3 des);
    // Landed: upright, digging in.
    void Setup();
    // The end of the dig (its animation calls this): the trap, and the bot leaves.
    void CreateSpikeTrap();

    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Bullet
