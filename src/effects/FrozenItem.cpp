/*
 * Runs an area slow as a timed sequence. ActiveItem starts the show and switches the trigger
 * collider on, enemies entering it are slowed, and OnFinishAnim switches it off again and queues
 * the Reset that returns the item to its pool. The collider's enabled flag is the only thing that
 * arms the item.
 */
#include "effects/FrozenItem.h"

#include "battle/EnemyController.h"
#include "effects/StatusRules.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "foundation/Constant.h"

namespace Unit::Item {

void FrozenItem::Awake() {
    sound_ = go().GetComponent<engine::AudioSource>();
    SetAreaLive(false);
}

void FrozenItem::SetAreaLive(bool live) {
    if (engine::Collider2D* c = area.Get()) c->SetEnabled(live);
}

void FrozenItem::Init() {
    SetAreaLive(false);
    if (engine::Animator* a = myAnim.Get()) a->Play("item_idle");
}

void FrozenItem::ActiveItem() {
    if (engine::Animator* a = myAnim.Get()) a->Play("item_freeze");
    if (engine::ParticleEmitter* p = myPS.Get()) p->Play();
    if (engine::AudioSource* s = sound_.Get()) s->Play();
    SetAreaLive(true);
}

void FrozenItem::OnTriggerEnter2D(engine::GameObject* other) {
    const Unit::Status::SlowStatus* templ = myStatus.Get();
    if (!templ || !other || other->tag != Constant::Tag::Enemy) return;
    if (auto* enemy = other->GetComponent<Unit::Enemy::EnemyController>())
        Unit::Status::StatusRules::ApplySlow(*enemy, *templ, duration, slowScale);
}

void FrozenItem::OnFinishAnim() {
    SetAreaLive(false);
    Invoke("Reset", kLinger);
}

void FrozenItem::Reset() {
    // Drops the Reset still queued by OnFinishAnim when this one comes earlier, so a single use
    // does not return the item twice.
    CancelInvoke();
    SetAreaLive(false);
    if (engine::ParticleEmitter* p = myPS.Get()) p->Stop();
    ReturnToPool();
}

void FrozenItem::RemapReferences(engine::RefRemapper& remap) {
    remap(myStatus);
    remap(myAnim);
    remap(myPS);
    remap(area);
}

}  // namespace Unit::Item
