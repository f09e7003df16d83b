/*
 * Lends status objects out by kind and takes them back through a pool with a short return delay.
 * GetStatus marks a status as in play and PushStatus reverses that. ReturnLater reaches PushStatus
 * one pass later through a routine. The status itself carries the shared state: inPool_ stops a
 * second return, and uses_ tells one loan of an object from the next.
 */
#include "effects/StatusSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Status {

StatusSpawner::StatusSpawner()
    : poolStatus({.name = "StatusSpawner",
                  .noun = "status",
                  .kinds = kKinds,
                  .returnDelay = kReturnDelay,
                  .parentOnGet = false},
                 &Constant::PrefabPath::Status,
                 // Handed out again while it rested: not listed a second time.
                 [](const BaseStatus& s) { return s.InPool(); }) {}

void StatusSpawner::WarmUp() {
    for (const engine::Ref<BaseStatus>& templ : warmUpTemplates) {
        if (const BaseStatus* t = templ.Get()) {
            if (BaseStatus* s = GetStatus(t->id)) PushStatus(s);
        }
    }
    // This second pass makes the remaining instances ahead, up to the configured count for each
    // kind.
    for (const engine::Ref<BaseStatus>& templ : warmUpTemplates) {
        const BaseStatus* t = templ.Get();
        // The range check must precede the array lookup: warmUpCount has five entries, so only ids
        // 0 to 4 may index it.
        if (!t || t->id < 0 || t->id >= kKinds) continue;
        // Put away as a returned one lies: out of play, under the spawner, never on a host.
        poolStatus.MakeAhead(t->id, warmUpCount[static_cast<size_t>(t->id)], *this, [](BaseStatus& s) {
            // Marked as pooled so that a PushStatus before the first loan is ignored.
            s.inPool_ = true;
            s.attached_ = false;
            s.go().SetActive(false);
        });
    }
}

BaseStatus* StatusSpawner::GetStatus(int id) {
    BaseStatus* status = poolStatus.Get(id, go());
    if (!status) return nullptr;
    status->inPool_ = false;
    // Each loan gets its own number. If ReturnLater noted 3 and the status has since been returned
    // and lent again as 4, the pending return finds a mismatch and leaves the new loan alone.
    status->uses_ += 1;
    return status;
}

void StatusSpawner::PushStatus(BaseStatus* status) {
    if (!status || status->inPool_) return;
    status->inPool_ = true;
    status->attached_ = false;
    // A pending expiry left running could end the status's next loan early.
    status->CancelInvoke("Expire");
    // Out of play before it leaves its host, so moving it wakes nothing.
    status->go().SetActive(false);
    status->go().SetParent(&go());
    poolStatus.Return(status, status->id, *this);
}

void StatusSpawner::ReturnLater(BaseStatus* status) {
    if (!status || status->inPool_ || !go().activeInHierarchy()) return;
    engine::Routines().Run(
        PushNextPass(engine::Ref<StatusSpawner>(this), engine::Ref<BaseStatus>(status), status->uses_),
        engine::Segment::Update, {}, &go());
}

// Static with by-value parameters, so the coroutine keeps its own copies across the wait.
engine::Routine StatusSpawner::PushNextPass(engine::Ref<StatusSpawner> spawner,
                                            engine::Ref<BaseStatus> status, uint32_t use) {
    co_await engine::WaitSeconds{0};
    // Both references are resolved only after the wait, since either object may be gone by then.
    StatusSpawner* self = spawner.Get();
    BaseStatus* s = status.Get();
    if (self && s && s->uses_ == use) self->PushStatus(s);
}

}  // namespace Unit::Status
