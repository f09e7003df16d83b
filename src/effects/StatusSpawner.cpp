#include "effects/StatusSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Status {

StatusSpawner::StatusSpawner() : poolStatus(kKinds), ahead_(kKinds) {
    for (int id = 0; id < kKinds; ++id)
        paths_.push_back(Constant::PrefabPath::Status(id));
}

StatusSpawner::StatusSpawner(const StatusSpawner& other)
    : ComponentT(other),
      poolStatus(kKinds),
      warmUpTemplates(other.warmUpTemplates),
      warmUpCount(other.warmUpCount),
      paths_(other.paths_),
      ahead_(kKinds) {}

const std::string& StatusSpawner::PathOf(int id) {
    if (id < kKinds) return paths_[static_cast<size_t>(id)];
    beyond_ = Constant::PrefabPath::Status(id);  // kinds without a pool are made each time anyway
    return beyond_;
}

void StatusSpawner::WarmUp() {
    for (const engine::Ref<BaseStatus>& templ : warmUpTemplates) {
        if (const BaseStatus* t = templ.Get()) {
            if (BaseStatus* s = GetStatus(t->id)) PushStatus(s);
        }
    }
    // The rest ahead, without moving the game's random stream.
    const engine::Random::State random = engine::Random::Save();
    for (const engine::Ref<BaseStatus>& templ : warmUpTemplates) {
        const BaseStatus* t = templ.Get();
        if (!t || t->id < 0 || t->id >= kKinds) continue;
        const int n = warmUpCount[static_cast<size_t>(t->id)];
        poolStatus[static_cast<size_t>(t->id)].reserve(static_cast<size_t>(std::max(n, 1)));
        ahead_[static_cast<size_t>(t->id)].reserve(static_cast<size_t>(std::max(n, 1)));
        made_.clear();
        for (int i = 1; i < n; ++i) {
            BaseStatus* s = Instantiate(t->id);
            if (!s) break;
            made_.push_back(s);
        }
        // All in play at once first, as a full field has them, so the world's lists grow now; then
        // as a returned one lies: out of play, under the spawner, never on a host.
        for (BaseStatus* s : made_) {
            s->inPool_ = true;
            s->attached_ = false;
            s->go().SetActive(false);
        }
        // Listed after a rest like any return, the last made first: the first made goes out first.
        for (size_t i = made_.size(); i-- > 0;)
            engine::Routines().Run(
                ListLater(engine::Ref<StatusSpawner>(this), engine::Ref<BaseStatus>(made_[i]), true),
                engine::Segment::Update, {}, &go());
        made_.clear();
    }
    engine::Random::Restore(random);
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
        auto& ahead = ahead_[static_cast<size_t>(id)];
        while (!status && !ahead.empty() && !ahead.back())
            ahead.pop_back();
        if (!status && !ahead.empty()) {
            status = ahead.back().Get();
            ahead.pop_back();
            status->go().SetActive(true);
        }
    }
    if (!status) status = Instantiate(id);
    if (!status) return nullptr;
    status->inPool_ = false;
    status->uses_ += 1;
    return status;
}

BaseStatus* StatusSpawner::Instantiate(int id) {
    engine::GameObject* made = engine::InstantiatePath(PathOf(id), &go());
    if (!made) return nullptr;
    BaseStatus* status = made->GetComponent<BaseStatus>();
    if (!status) {
        engine::Log::Errorf("StatusSpawner: template {} has no status", PathOf(id));
        engine::Destroy(made);
    }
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

engine::Routine StatusSpawner::ListLater(engine::Ref<StatusSpawner> spawner, engine::Ref<BaseStatus> status,
                                         bool ahead) {
    co_await engine::WaitSeconds{kReturnDelay};
    StatusSpawner* self = spawner.Get();
    BaseStatus* s = status.Get();
    if (self && s && s->inPool_ && s->id >= 0 && s->id < kKinds)
        (ahead ? self->ahead_ : self->poolStatus)[static_cast<size_t>(s->id)].push_back(status);
}

size_t StatusSpawner::AheadCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& ahead = ahead_[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(ahead.begin(), ahead.end(), [](const auto& s) { return bool(s); }));
}

size_t StatusSpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolStatus[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& s) { return bool(s); }));
}

}  // namespace Unit::Status
