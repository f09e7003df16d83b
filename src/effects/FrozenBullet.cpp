#include "effects/FrozenBullet.h"

#include "effects/FrozenStatus.h"
#include "effects/StatusRules.h"

namespace Unit::Bullet {

void FrozenBullet::OnHitTarget() {
    const auto* ice = dynamic_cast<const Unit::Status::FrozenStatus*>(mySlowStatus.Get());
    if (ice) Unit::Status::StatusRules::ApplyFreeze(*target.Get(), *ice, timeSlow, shatterRate);
}

}  // namespace Unit::Bullet
