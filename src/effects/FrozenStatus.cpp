#include "effects/FrozenStatus.h"

#include "effects/StatusSpawner.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Unit::Status {

void FrozenStatus::Init() {
    breaking_ = false;
    EnemyController* host = myHost.Get();
    if (!host) {
        SlowStatus::Init();  // with no host it goes straight back
        return;
    }
    // In front of the host.
    AttachTo(*host, host->go().Position() + engine::Vec3{0, 0, -0.1f});
    go().localScale = {0.5f, 0.5f, 0.5f};
    SlowHost(*host);
    if (engine::Animator* anim = myAnim.Get()) anim->Play("start");
}

void FrozenStatus::Expire() {
    if (breaking_) return;  // already shattered; the break animation ends it
    if (engine::Random::Range(0, 100) >= chanceToBeBroken) {
        SlowStatus::Expire();
        return;
    }
    breaking_ = true;
    CancelInvoke("Expire");
    if (engine::Animator* anim = myAnim.Get()) anim->Play("break");
    if (EnemyController* host = myHost.Get()) {
        if (engine::SpriteRenderer* r = host->myRenderer.Get()) r->color = engine::Color(1, 1, 1, 0);
        Gameplay::DamageLedger::Scope source(source_);
        host->TakeDamage(kShatterDamage);
        LeaveHostList();
        if (engine::Animator* anim = host->animator.Get()) anim->speed = 1;
    }
    // Without a break animation nothing would ever call Expire2.
    if (!myAnim || !myAnim->HasController()) Expire2();
}

void FrozenStatus::Expire2() {
    breaking_ = false;
    StatusSpawner::Instance()->PushStatus(this);
}

}  // namespace Unit::Status
