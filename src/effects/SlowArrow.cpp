/*
 * Adds a slow to the arrow's hit and sends its launch sound to another channel.
 */
#include "effects/SlowArrow.h"

#include "effects/StatusRules.h"
#include "foundation/ApplicationEvent.h"

namespace Unit::Bullet {

void SlowArrow::OnHitTarget() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    // The enemy is dereferenced unchecked, so `target` must still resolve when this runs.
    HitInTowerName(*enemy, TowerDamage());
    CancelInvoke();
    collide = true;
    if (const Unit::Status::SlowStatus* slow = mySlowStatus.Get())
        Unit::Status::StatusRules::ApplySlow(*enemy, *slow, slowTime, slowScale);
    ReturnToPool();
}

void SlowArrow::RaiseLaunchSound() {
    ApplicationEvent::BulletSound::Stun.Invoke();
}

}  // namespace Unit::Bullet
