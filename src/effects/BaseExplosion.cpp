/*
 * Runs one pooled explosion through two independent timers: one closes the damage collider, the
 * other returns the object to its pool. Init may come before or after activation; the arming flag
 * makes the window's timer and the animation start once the object is active. Enemies entering the
 * collider are hurt under the source stored by Init.
 */
#include "effects/BaseExplosion.h"

#include "battle/EnemyController.h"
#include "effects/ExplosionSpawner.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "foundation/Constant.h"

namespace Unit::Explosion {

void BaseExplosion::Awake() {
    sound_ = go().GetComponent<engine::AudioSource>();
}

void BaseExplosion::OnEnable() {
    activations_ += 1;
    // The wait is given the current activation number, which ReturnAfter compares when it wakes.
    engine::Routines().Run(ReturnAfter(engine::Ref<BaseExplosion>(this), timeLife, activations_),
                           engine::Segment::Update, kExplodeTag);
    if (engine::AudioSource* s = sound_.Get()) s->Play();
    if (armOnEnable_) {
        armOnEnable_ = false;
        Invoke("DisableCollider", timeDamage);
        PlayExplosion();
    }
}

engine::Routine BaseExplosion::ReturnAfter(engine::Ref<BaseExplosion> self, float seconds, uint32_t use) {
    co_await engine::WaitSeconds{seconds};
    // Only the activation that started the wait returns it.
    BaseExplosion* e = self.Get();
    // If the object was returned early and reused, a wait from activation 1 finds the count at 2
    // and leaves the new explosion alone.
    if (e && e->activations_ == use && e->go().activeSelf()) e->ReturnPool();
}

void BaseExplosion::Init(float dam, float radius) {
    damage = dam;
    // Kept here because the hits come later, when the launcher's ledger scope has already ended.
    source_ = Gameplay::DamageLedger::Current();
    if (engine::Collider2D* c = circleCollider.Get()) {
        c->SetRadius(radius);
        c->SetEnabled(true);
    }
    if (!go().activeInHierarchy()) {
        armOnEnable_ = true;
        return;
    }
    // A second Init 0.06 seconds into a 0.1 second window would otherwise be closed by the old
    // timer after only 0.04 seconds.
    CancelInvoke("DisableCollider");
    Invoke("DisableCollider", timeDamage);
    PlayExplosion();
}

void BaseExplosion::PlayExplosion() {
    if (engine::Animator* anim = myAnimator.Get()) anim->Play(kExplosionState);
}

void BaseExplosion::OnTriggerEnter2D(engine::GameObject* other) {
    if (!other || other->tag != Constant::Tag::Enemy) return;
    if (auto* enemy = other->GetComponent<Unit::Enemy::EnemyController>()) {
        Gameplay::DamageLedger::Scope source(source_);
        enemy->TakeDamage(damage);
    }
}

void BaseExplosion::DisableCollider() {
    if (engine::Collider2D* c = circleCollider.Get()) c->SetEnabled(false);
}

void BaseExplosion::ReturnPool() {
    if (ExplosionSpawner* pool = ExplosionSpawner::Existing()) {
        pool->PushExplosion(this);
    } else {
        // With no spawner left to take it back, the explosion is just switched off.
        go().SetActive(false);
    }
}

void BaseExplosion::Reset2() {
    engine::Routines().Kill(kExplodeTag);
    CancelInvoke();
    armOnEnable_ = false;
}

void BaseExplosion::RemapReferences(engine::RefRemapper& remap) {
    remap(circleCollider);
    remap(myAnimator);
}

}  // namespace Unit::Explosion
