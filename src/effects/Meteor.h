#pragma once
#include "effects/BaseBullet.h"
#include "effects/BaseExplosion.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ParticleEmitter.h"
#include "engine/SpriteRenderer.h"

namespace Unit::Bullet {

// One meteor of the shower: it falls from up and to the right of its landing point for a second,
// trailing fire, and bursts into a blast that hurts everything in its circle, fliers included.
class Meteor : public engine::ComponentT<Meteor, BaseBullet> {
    CK_METHODS(Meteor, BaseBullet, CK_METHOD(Meteor, OnContactGround), CK_METHOD(Meteor, Hide))

public:
    CK_CLASS_NAME(Meteor);
    static constexpr float kFallSeconds = 1.0f;
    static constexpr float kHideDelay = 0.5f;  // the blast shows before the meteor is returned
    static constexpr engine::Vec3 kFallFrom{5, 16, 0};

    engine::Vec3 des{};                                     // where it lands
    engine::Ref<engine::SpriteRenderer> myRender;           // the rock
    engine::Ref<engine::ParticleEmitter> myParticle;        // its fiery trail
    engine::Ref<Unit::Explosion::BaseExplosion> myExplode;  // the blast's template
    float damage = 0;
    float range = 0;  // blast radius

    void Init() override;
    void OnContactGround();
    void Hide();
    void Reset() override;

    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Bullet
