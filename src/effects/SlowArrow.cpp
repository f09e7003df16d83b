#include "effects/SlowArrow.h"

#include "effects/StatusRules.h"

namespace Unit::Bullet {

void SlowArrow::OnHitTarget() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    HitInTowerName(*enemy, TowerDamage());
    CancelInvoke();
    collide = true;
    if (const Unit::Status::SlowStatus* slow = mySlowStatus.Get())
        Unit::Status::StatusRules::ApplySlow(*enemy, *slow, slowTime, slowScale);
    ReturnToPool();
}

}  // namespace Unit::Bullet
