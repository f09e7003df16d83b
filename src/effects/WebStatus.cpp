/*
 * Keeps a tower disabled for a while by riding on it as a child object. ThrowAt takes a web from
 * the pool, fills in its target and duration, and calls Init, which attaches it and schedules the
 * expiry. Expire and ReturnToPool both enable the tower again before the base class does the rest.
 */
#include "effects/WebStatus.h"

#include "effects/StatusSpawner.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

namespace Unit::Status {

void WebStatus::Init() {
    Unit::Enemy::WebTarget* tower = target.Get();
    if (!tower) {
        StatusSpawner::Instance()->PushStatus(this);
        return;
    }
    go().SetParent(&tower->go());
    go().SetPosition(tower->go().Position());
    tower->isDisable = true;
    attached_ = true;
    ScheduleExpire();
    if (engine::AudioSource* s = go().GetComponent<engine::AudioSource>()) s->Play();
}

void WebStatus::Expire() {
    if (Unit::Enemy::WebTarget* tower = target.Get()) tower->isDisable = false;
    BaseStatus::Expire();
}

void WebStatus::ReturnToPool() {
    if (Unit::Enemy::WebTarget* tower = target.Get()) tower->isDisable = false;
    BaseStatus::ReturnToPool();
}

void WebStatus::ThrowAt(Unit::Enemy::WebTarget& tower, float duration) const {
    auto* web = StatusSpawner::Instance()->Get<WebStatus>(id);
    if (!web) return;
    web->timeOfEffect = duration;
    // The target must be set before Init, which sends a web without one straight back.
    web->target = engine::Ref<Unit::Enemy::WebTarget>(&tower);
    web->myHost.Reset();
    web->Init();
}

void WebStatus::RemapReferences(engine::RefRemapper& remap) {
    BaseStatus::RemapReferences(remap);
    remap(target);
}

}  // namespace Unit::Status
