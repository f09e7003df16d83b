/*
 * Drops one meteor onto a point set beforehand and bursts it there. Init places it at a fixed
 * offset from des and starts the fall, whose completion calls OnContactGround; that spawns the
 * blast and schedules Hide, which returns the meteor to its pool. Set des, damage and range before
 * Init or, for the last two, at least before the landing.
 */
#include "effects/Meteor.h"

#include <cmath>
#include <numbers>

#include "battle/DamageLedger.h"
#include "effects/ExplosionSpawner.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"

namespace Unit::Bullet {

void Meteor::Init() {
    const engine::Vec3 from = des + kFallFrom;
    go().SetPosition(from);
    const engine::Vec3 d = des - from;
    // The added 90 makes a fall straight down give a rotation of 0. Here d is (-5, -16), whose
    // angle is about -107.4 degrees, so the rock is turned to about -17.4.
    go().SetRotation(std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float> + 90.0f);
    if (engine::SpriteRenderer* r = myRender.Get()) r->SetEnabled(true);
    if (engine::ParticleEmitter* p = myParticle.Get()) p->Play();
    // Falling, it gathers speed.
    engine::Motions().Move(&go(), des, kFallSeconds).SetEase(engine::EaseType::InQuad).OnComplete([this] {
        OnContactGround();
    });
}

void Meteor::OnContactGround() {
    if (engine::SpriteRenderer* r = myRender.Get()) r->SetEnabled(false);
    if (engine::ParticleEmitter* p = myParticle.Get()) p->Stop();
    if (const Unit::Explosion::BaseExplosion* blast = myExplode.Get()) {
        // The blast's harm is the meteor shower's (item 0), for the balance ledger.
        Gameplay::DamageLedger::Scope source(Gameplay::DamageLedger::Group::Item, 0);
        Unit::Explosion::ExplosionSpawner::Instance()->Explode(blast->id, go().Position(), damage, range);
    }
    Invoke("Hide", kHideDelay);
}

void Meteor::Hide() {
    ReturnToPool();
}

// The fall's callback holds a bare pointer to this meteor, so the motion must be killed whenever
// the meteor leaves the field, or it could still land and burst.
void Meteor::Reset() {
    engine::Motions().Kill(&go());
    CancelInvoke();
}

void Meteor::OnDisable() {
    Reset();
}

void Meteor::RemapReferences(engine::RefRemapper& remap) {
    remap(myRender);
    remap(myParticle);
    remap(myExplode);
}

}  // namespace Unit::Bullet
