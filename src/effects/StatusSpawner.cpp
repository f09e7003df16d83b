#include "effects/StatusSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Status {

void StatusSpawner::WarmUp() {
    for (const engine::Ref<BaseStatus>& templ : warmUpTemplates) {
        if (const BaseStatus* t = templ.Get()) {
            if (BaseStatus* s = GetStatus(t->id)) PushStatus(s);
        }
    }
}

BaseStatus* StatusSpawner::GetStatus(int id) {
    if (id < 0) {
        engine::Log::Errorf("StatusSpawner: no status kind {}", id);
        return nullptr;
    }
    BaseStatus* status = nullptr;
    if (id < kKinds) {
        auto& idle = poolStatus[static_cast<size_t>(id)];
        // A pooled status destroyed with its scene reads as null; skip such leftovers.
        while (!idle.empty() && !idle.back())
            idle.pop_back();
        if (!idle.empty()) {
            status = idle.back().Get();
            idle.pop_back();
            status->go().SetActive(true);
        }
    }
    if (!status) {
        engine::GameObject* made = engine::InstantiatePath(Constant::PrefabPath::Status(id), &go());
        if (!made) return nullptr;
        status = made->GetComponent<BaseStatus>();
        if (!status) {
            engine::Log::Errorf("StatusSpawner: template {} has no status", Constant::PrefabPath::Status(id));
            engine::Destroy(made);
            return nullptr;
        }
    }
    status->inPool_ = false;
    status->uses_ += 1;
    return status;
}

void StatusSpawner::PushStatus(BaseStatus* status) {
    if (!status || status->inPool_) return;
    status->inPool_ = true;
    status->attached_ = false;
    status->CancelInvoke("Expire");
    // Out of play before it leaves its host, so moving it wakes nothing.
    status->go().SetActive(false);
    status->go().SetParent(&go());
    if (status->id < 0 || status->id >= kKinds) {
        engine::Log::Errorf("StatusSpawner: no pool for status kind {}", status->id);
        return;
    }
    engine::Routines().Run(ListLater(engine::Ref<StatusSpawner>(this), engine::Ref<BaseStatus>(status)),
                           engine::Segment::Update, {}, &go());
}

void StatusSpawner::ReturnLater(BaseStatus* status) {
    if (!status || status->inPool_ || !go().activeInHierarchy()) return;
    engine::Routines().Run(
        PushNextPass(engine::Ref<StatusSpawner>(this), engine::Ref<BaseStatus>(status), status->uses_),
        engine::Segment::Update, {}, &go());
}

engine::Routine StatusSpawner::PushNextPass(engine::Ref<StatusSpawner> spawner,
                                            engine::Ref<BaseStatus> status, uint32_t use) {
    co_await engine::WaitSeconds{0};
    StatusSpawner* self = spawner.Get();
    BaseStatus* s = status.Get();
    if (self && s && s->uses_ == use) self->PushStatus(s);
}

engine::Routine StatusSpawner::ListLater(engine::Ref<StatusSpawner> spawner, engine::Ref<BaseStatus> status) {
    co_await engine::WaitSeconds{kReturnDelay};
    StatusSpawner* self = spawner.Get();
    BaseStatus* s = status.Get();
    if (self && s && s->inPool_ && s->id >= 0 && s->id < kKinds)
        self->poolStatus[static_cast<size_t>(s->id)].push_back(status);
}

size_t StatusSpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolStatus[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& s) { return bool(s); }));
}

}  // namespace Unit::Status
