#pragma once
#include "effects/BaseStatus.h"
#include "engine/Animator.h"
#include "engine/Math.h"

namespace Unit::Status {

// Slows its enemy and tints it while it lasts; on expiry the enemy walks at its full speed again,
// even if it carries another slow.
class SlowStatus : public engine::ComponentT<SlowStatus, BaseStatus> {
public:
    CK_CLASS_NAME(SlowStatus);

    engine::Color slowColor = engine::Color::White();  // tint put on the host's sprite
    engine::Ref<engine::Animator> myAnim;              // the status's own look: "start"
    float slowScale = 0;                               // share of speed taken away: 0 none, 1 standstill

    void Init() override;
    void Expire() override;
    void ReturnToPool() override;

    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    // The host's speed and animation follow the slow.
    void SlowHost(EnemyController& host) const;
    // Full speed, white, animation at its normal rate.
    static void RestoreHost(EnemyController& host);
};

}  // namespace Unit::Status
