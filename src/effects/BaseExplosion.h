#pragma once
#include <cstdint>

#include "battle/DamageLedger.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Unit::Explosion {

// A short-lived circle on the field: every enemy whose collider enters it during the damage
// window takes the full damage (no fall-off, no limit), then the animation plays out and the
// explosion goes back to ExplosionSpawner `timeLife` after its activation. With damage 0 it is a
// flash (the lightning towers' hit marks).
class BaseExplosion : public engine::ComponentT<BaseExplosion> {
    CK_METHODS(BaseExplosion, engine::Component, CK_METHOD(BaseExplosion, DisableCollider),
               CK_METHOD(BaseExplosion, ReturnPool))

public:
    CK_CLASS_NAME(BaseExplosion);

    // Scheduled return routines carry this tag, so a restart can stop them all.
    static constexpr const char* kExplodeTag = "explode";
    static constexpr const char* kExplosionState = "explosion";

    float timeLife = 0.2f;    // seconds from activation to the return
    float timeDamage = 0.1f;  // seconds of the damage window after Init

protected:
    float damage = 0;

public:
    int32_t id = 0;  // pool key, 0-9
    engine::Ref<engine::Collider2D> circleCollider;
    engine::Ref<engine::Animator> myAnimator;

    // Opens the damage window with this damage and radius and plays "explosion".
    virtual void Init(float dam, float radius);
    // Stops every explosion's return routine and this one's pending calls (a restart's clearing).
    virtual void Reset2();

    void DisableCollider();
    void ReturnPool();
    float Damage() const { return damage; }

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    // Init on a pooled explosion that is not active yet: the window opens with the activation.
    bool armOnEnable_ = false;
    void PlayExplosion();
    engine::Ref<engine::AudioSource> sound_;
    // Whoever set it off (named at Init), so its harm is counted for them.
    Gameplay::DamageLedger::Source source_;

private:
    static engine::Routine ReturnAfter(engine::Ref<BaseExplosion> self, float seconds, uint32_t activation);
    uint32_t activations_ = 0;
};

}  // namespace Unit::Explosion
