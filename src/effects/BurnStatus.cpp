/*
 * Adds a repeating damage tick to the timed status. With `damPerSec` 5 and an effect of 2.5
 * seconds, ticks at 1 and 2 seconds deal 10 in all.
 */
#include "effects/BurnStatus.h"

#include "engine/GameObject.h"

namespace Unit::Status {

void BurnStatus::Init() {
    BaseStatus::Init();
    if (!attached_) return;  // no host: already back in the pool
    InvokeRepeating("DealDamage", 1, 1);
}

void BurnStatus::Rewind() {
    BaseStatus::Rewind();
    // The old repeat is dropped first; otherwise two would run and the damage would double.
    CancelInvoke("DealDamage");
    InvokeRepeating("DealDamage", 1, 1);
}

void BurnStatus::Expire() {
    BaseStatus::Expire();
    CancelInvoke("DealDamage");
}

void BurnStatus::DealDamage() {
    EnemyController* host = myHost.Get();
    if (!host || !host->go().activeInHierarchy()) return;
    // Names the applier stored at attachment, since the tick runs long after that call ended.
    Gameplay::DamageLedger::Scope source(source_);
    host->TakeDamage(damPerSec);
}

}  // namespace Unit::Status
