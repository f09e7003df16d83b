#include "effects/BaseStatus.h"

#include <algorithm>

#include "effects/StatusSpawner.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"

namespace Unit::Status {

void BaseStatus::Init() {
    EnemyController* host = myHost.Get();
    if (!host) {
        StatusSpawner::Instance()->PushStatus(this);
        return;
    }
    const engine::GameObject* effect = host->effectPoint.Get();
    AttachTo(*host, effect ? effect->Position() : host->go().Position());
}

void BaseStatus::AttachTo(EnemyController& host, engine::Vec3 point) {
    // Every enemy status attaches here: the source named now is the one its harm counts for.
    source_ = Gameplay::DamageLedger::Current();
    go().SetParent(&host.go());
    go().SetPosition(point);
    host.status.emplace_back(this);
    attached_ = true;
    ScheduleExpire();
}

void BaseStatus::ScheduleExpire() {
    CancelInvoke("Expire");
    Invoke("Expire", timeOfEffect);
    expireAt_ = engine::Time::time + timeOfEffect;
}

float BaseStatus::TimeLeft() const {
    if (!IsInvoking("Expire")) return 0;
    return static_cast<float>(std::max(0.0, expireAt_ - engine::Time::time));
}

void BaseStatus::LeaveHostList() {
    if (EnemyController* host = myHost.Get()) {
        auto& list = host->status;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& s) { return s.Raw() == this; });
        if (it != list.end()) list.erase(it);
    }
}

void BaseStatus::Expire() {
    LeaveHostList();
    CancelInvoke("Expire");
    attached_ = false;
    StatusSpawner::Instance()->PushStatus(this);
}

void BaseStatus::Rewind() {
    ScheduleExpire();
}

bool BaseStatus::IsSlowType() const {
    return go().tag == kSlowTag;
}

void BaseStatus::ReturnToPool() {
    attached_ = false;
    if (StatusSpawner* pool = StatusSpawner::Existing()) pool->PushStatus(this);
}

void BaseStatus::OnDisable() {
    // A host that goes out of play without returning the status (a tower pooled under its web,
    // a shattered enemy pooled before the break ends) takes it along: it still has to reach the
    // pool.
    if (!attached_ || inPool_) return;
    attached_ = false;
    if (StatusSpawner* pool = StatusSpawner::Existing()) pool->ReturnLater(this);
}

void BaseStatus::RemapReferences(engine::RefRemapper& remap) {
    remap(myHost);
}

}  // namespace Unit::Status
