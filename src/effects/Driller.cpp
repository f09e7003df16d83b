/*
 * Sends a trap bot along a curved path, plays its digging animation on landing, and swaps it for a
 * spike trap from the same projectile pool. Control passes from Init to Setup through the path's
 * completion, and from Setup to CreateSpikeTrap through the animation.
 */
#include "effects/Driller.h"

#include "effects/BulletSpawner.h"
#include "effects/SpikeTrap.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"

namespace Unit::Bullet {

void Driller::Init(engine::Vec3 des) {
    if (engine::Animator* anim = myAnim.Get()) anim->Play("fly");
    const engine::Vec3 at = go().Position();
    // The arc's top lies midway in x and 4 above the landing point: from (0, 0) to (6, 2) it is
    // (3, 6), with z = 6 / 10 = 0.6.
    const engine::Vec3 top{(des.x + at.x) / 2, des.y + kArcHeight, (des.y + kArcHeight) / 10};
    // The callback holds a handle rather than a bare pointer, so it does nothing if the bot no
    // longer exists.
    const engine::Ref<Driller> self(this);
    engine::Motions()
        .Path(&go(), {top, des}, kFlightSeconds)
        .SetOrientation(engine::PathOrientation::TopDown2D)
        .OnComplete([self] {
            if (Driller* d = self.Get()) d->Setup();
        });
    PlayOwnSound();
}

void Driller::Setup() {
    // The path turned the bot along its flight, so it is set upright before digging.
    go().localRotation = 0;
    if (engine::Animator* anim = myAnim.Get()) anim->Play("setup");
}

void Driller::CreateSpikeTrap() {
    const BaseBullet* templ = mySpike.Get();
    auto* pool = BulletSpawner::Instance();
    if (templ && pool) {
        if (auto* trap = dynamic_cast<SpikeTrap*>(pool->GetBullet(templ->id))) {
            // The trap may be a reused instance with old values, so its fields and position are
            // set before Init.
            trap->damage = damage;
            trap->duration = duration;
            trap->myTower = myTower;
            trap->go().SetPosition(go().Position());
            trap->Init();
        }
    }
    // The bot leaves even when no trap could be made.
    ReturnToPool();
}

void Driller::OnDisable() {
    engine::Motions().Kill(&go());
}

void Driller::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnim);
}

}  // namespace Unit::Bullet
