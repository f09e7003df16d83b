#pragma once
#include "effects/BaseExplosion.h"
#include "engine/Audio.h"
#include "engine/LineRenderer.h"
#include "towers/BaseTower.h"

namespace Unit::Tower {

// Regular kind 2: one bolt from the tower to the target at each attack. The bolt is the tower's
// line; both its ends get a flash from the explosion pool; the hit is dealt directly.
class LightingTower : public engine::ComponentT<LightingTower, BaseTower> {
    CK_METHODS(LightingTower, BaseTower, CK_METHOD(LightingTower, OnAttack), CK_METHOD(LightingTower, Hide))

public:
    CK_CLASS_NAME(LightingTower);

    static constexpr float kBoltTime = 0.2f;  // a single bolt shows this long
    static constexpr float kFlashRadius = 1;

    engine::ObjectRef firePoint;
    engine::Ref<engine::LineRenderer> myLighting;           // the bolt
    engine::Ref<Unit::Explosion::BaseExplosion> myExplode;  // the flash template

protected:
    EnemyRef tempTarget;  // captured when the attack starts
    bool attacking = false;

public:
    void Init() override;
    void Attack() override;
    // The strike frame of the tower's animation; each kind has its own.
    virtual void OnAttack();
    void Hide();

    bool IsAttacking() const { return attacking; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    engine::Vec3 FirePosition() const;
    static engine::Vec3 EffectPosition(const Unit::Enemy::EnemyController& enemy);
    // A flash (no damage) at `at`.
    void Flash(engine::Vec3 at) const;
    // Hits `enemy` in this tower's name.
    void Strike(Unit::Enemy::EnemyController& enemy, float amount) const;
    void PlayStrikeSound();

    engine::Ref<engine::AudioSource> audioSource;  // the strike sound, the tower's own
};

}  // namespace Unit::Tower
