#pragma once
#include <cstdint>

#include "battle/DamageLedger.h"
#include "battle/EnemyController.h"
#include "battle/EnemyStatus.h"
#include "engine/Handle.h"

namespace Unit::Status {

// A timed effect riding on one enemy (slow, freeze, burn) or one tower (web) as a child object.
// It changes its host while it lasts and undoes the change when it expires. Pooled by
// StatusSpawner; an applier takes one, sets `timeOfEffect`, the host and the kind's fields, then
// calls Init().
class BaseStatus : public engine::ComponentT<BaseStatus, Unit::Enemy::EnemyStatus> {
    CK_METHODS(BaseStatus, Unit::Enemy::EnemyStatus, CK_METHOD(BaseStatus, Expire))

public:
    CK_CLASS_NAME(BaseStatus);
    using EnemyController = Unit::Enemy::EnemyController;

    // Slow-type statuses carry this tag; the slow and freeze rules find them by it.
    static constexpr const char* kSlowTag = "slow";

    float timeOfEffect = 0;  // seconds, set by the applier
    int32_t id = 0;          // pool key, 0-4
    engine::Ref<EnemyController> myHost;

    // Attaches to the host and starts the countdown.
    virtual void Init();
    // Undoes the effect and goes back to the pool (also the delayed call "Expire").
    void Expire() override;
    // Restarts the full duration.
    virtual void Rewind();

    bool IsSlowType() const;
    // Seconds until it expires (0 once it has; a shattered block counts as expired).
    float TimeLeft() const;
    // The host let go of it without an expiry (the host was reset): straight back to the pool.
    void ReturnToPool() override;

    // Pool bookkeeping: each hand-out counts a use, so a late return of an old use does nothing.
    uint32_t Uses() const { return uses_; }
    bool InPool() const { return inPool_; }

    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    // Child of `host`, at `point` (world), in the host's list, "Expire" pending.
    void AttachTo(EnemyController& host, engine::Vec3 point);
    // Out of the host's list (when it has one).
    void LeaveHostList();
    // Whether the status still counts as riding on a host that may take it away by deactivating.
    bool attached_ = false;
    // Whoever applied it (named at Init), so the harm it does later is counted for them.
    Gameplay::DamageLedger::Source source_;

    // Starts (or restarts) the countdown of "Expire".
    void ScheduleExpire();

private:
    friend class StatusSpawner;
    double expireAt_ = 0;  // game time
    uint32_t uses_ = 0;
    bool inPool_ = false;
};

}  // namespace Unit::Status
