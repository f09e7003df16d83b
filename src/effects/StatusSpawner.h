#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "battle/FieldPool.h"
#include "effects/BaseStatus.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/KindPool.h"
#include "foundation/SceneSingleton.h"

namespace Unit::Status {

// The battle scene's status pool: one list of idle statuses per kind. A returned status rests
// 0.1 s before it can be handed out again. Its object is the parent of idle statuses.
class StatusSpawner : public engine::ComponentT<StatusSpawner>,
                      public SceneSingleton<StatusSpawner>,
                      public Gameplay::FieldPool {
public:
    CK_CLASS_NAME(StatusSpawner);
    static constexpr int kKinds = 5;
    static constexpr float kReturnDelay = 0.1f;  // seconds of game time in transit

    StatusSpawner();
    // A copy starts with empty lists: pooled instances belong to one spawner.
    StatusSpawner(const StatusSpawner& other)
        : ComponentT(other),
          poolStatus(other.poolStatus),
          warmUpTemplates(other.warmUpTemplates),
          warmUpCount(other.warmUpCount) {}

    KindPool<BaseStatus> poolStatus;  // idle statuses by kind
    // The templates the warm-up makes one of, each listed once (configuration).
    std::vector<engine::Ref<BaseStatus>> warmUpTemplates;
    // How many of each kind the warm-up makes (at least one of each listed template): what the
    // fullest field carries at once (configuration). One is returned to the pool, the rest wait
    // aside until the idle list runs dry.
    std::array<int, kKinds> warmUpCount{};

    // The last idle status of that kind, activated, or a new one from its template. Null, with an
    // error logged, for a negative kind or a kind without a template.
    BaseStatus* GetStatus(int id);
    // Typed form for appliers that know the kind they asked for (null when the template is of
    // another kind; that status goes straight back).
    template <typename T>
    T* Get(int id) {
        BaseStatus* s = GetStatus(id);
        if (!s) return nullptr;
        if (T* t = dynamic_cast<T*>(s)) return t;
        PushStatus(s);
        return nullptr;
    }
    // Cancels its expiry, deactivates it, puts it under the spawner and lists it again 0.1 s
    // later. A status already on its way back is left alone.
    void PushStatus(BaseStatus* status);
    // The same on the next frame pass: for a status whose host is deactivating under it.
    void ReturnLater(BaseStatus* status);

    // The battle's pool of statuses: warmed last. A restart has nothing of its own to clear: every
    // status goes back with the enemy or tower it holds when that one is cleared.
    Gameplay::FieldPoolKind PoolKind() const override { return Gameplay::FieldPoolKind::Statuses; }
    void WarmUp() override;
    void ClearField() override {}

    // Idle statuses of a kind (tests, the warm-up check), and those made ahead.
    size_t IdleCount(int id) const { return poolStatus.IdleCount(id); }
    size_t AheadCount(int id) const { return poolStatus.AheadCount(id); }

private:
    static engine::Routine PushNextPass(engine::Ref<StatusSpawner> spawner, engine::Ref<BaseStatus> status,
                                        uint32_t use);
};

}  // namespace Unit::Status
