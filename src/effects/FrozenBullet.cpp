#include "effects/FrozenBullet.h"

#include "battle/DamageLedger.h"

#include "effects/FrozenStatus.h"
#include "effects/StatusRules.h"

namespace Unit::Bullet {

void FrozenBullet::OnHitTarget() {
    const auto* ice = dynamic_cast<const Unit::Status::FrozenStatus*>(mySlowStatus.Get());
    const Unit::Tower::BaseTower* tower = myTower.Get();
    using Gameplay::DamageLedger;
    // A shatter counts for the tower whose bottle froze the enemy.
    DamageLedger::Scope source(tower ? DamageLedger::TowerGroup(tower->level) : DamageLedger::Group::Unnamed,
                               tower ? tower->id : 0);
    if (ice) Unit::Status::StatusRules::ApplyFreeze(*target.Get(), *ice, timeSlow, shatterRate);
}

}  // namespace Unit::Bullet
