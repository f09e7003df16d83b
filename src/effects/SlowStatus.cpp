/*
 * Applies a slow to a host enemy and takes it off again. Init needs myHost and slowScale set
 * beforehand. There are two ways out: Expire restores speed, colour and animation rate, while
 * ReturnToPool puts back just the animation rate.
 */
#include "effects/SlowStatus.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

namespace Unit::Status {

void SlowStatus::Init() {
    EnemyController* host = myHost.Get();
    if (!host) {
        BaseStatus::Init();  // goes straight back
        return;
    }
    AttachTo(*host, host->go().Position());
    go().localScale = {0.5f, 0.5f, 0.5f};
    SlowHost(*host);
    if (engine::SpriteRenderer* r = host->myRenderer.Get()) r->color = slowColor;
    if (engine::Animator* anim = myAnim.Get()) anim->Play("start");
}

void SlowStatus::SlowHost(EnemyController& host) const {
    // Works from originSpeed, not the current speed, so slows do not multiply. With slowScale 0.3
    // and originSpeed 2 the host walks at 1.4 and its animation runs at 0.7.
    host.speed = (1 - slowScale) * host.originSpeed;
    if (engine::Animator* anim = host.animator.Get()) anim->speed = 1 - slowScale;
}

void SlowStatus::RestoreHost(EnemyController& host) {
    host.speed = host.originSpeed;
    if (engine::SpriteRenderer* r = host.myRenderer.Get()) r->color = engine::Color::White();
    if (engine::Animator* anim = host.animator.Get()) anim->speed = 1;
}

void SlowStatus::Expire() {
    if (EnemyController* host = myHost.Get()) RestoreHost(*host);
    BaseStatus::Expire();
}

void SlowStatus::ReturnToPool() {
    // The host's reset puts back its speed and colour but not its animation rate.
    if (EnemyController* host = myHost.Get()) {
        if (engine::Animator* anim = host->animator.Get()) anim->speed = 1;
    }
    BaseStatus::ReturnToPool();
}

void SlowStatus::RemapReferences(engine::RefRemapper& remap) {
    BaseStatus::RemapReferences(remap);
    remap(myAnim);
}

}  // namespace Unit::Status
