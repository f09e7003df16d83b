#pragma once
#include "effects/Arrow.h"
#include "effects/SlowStatus.h"

namespace Unit::Bullet {

// The frost archers' arrow: flies like an arrow; a hit on its own target deals the tower's damage,
// then slows the enemy (a killing hit still slows the dying enemy).
class SlowArrow : public engine::ComponentT<SlowArrow, Arrow> {
public:
    CK_CLASS_NAME(SlowArrow);

    engine::Ref<Unit::Status::SlowStatus> mySlowStatus;  // a status template
    // The slow of the archer tower that shot it, set by the archer at the launch.
    float slowTime = 0;
    float slowScale = 0;

protected:
    void OnHitTarget() override;
    void RaiseLaunchSound() override;  // a slowing shot is heard on the stun channel
};

}  // namespace Unit::Bullet
