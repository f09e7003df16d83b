#include "effects/FrozenBullet.h"

#include "battle/DamageLedger.h"

#include "effects/FrozenStatus.h"
#include "effects/StatusRules.h"

namespace Unit::Bullet {

void FrozenBullet::OnHitTarget() {
    const auto* ice = dynamic_cast<const Unit::Status::FrozenStatus*>(mySlowStatus.Get());
    using Gameplay::DamageLedger;
    // A shatter counts for the tower whose bottle froze the enemy.
    DamageLedger::Scope source(Source());
    if (ice) Unit::Status::StatusRules::ApplyFreeze(*target.Get(), *ice, timeSlow, shatterRate);
}

}  // namespace Unit::Bullet
