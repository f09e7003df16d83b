#pragma once
#include "effects/BaseExplosion.h"
#include "effects/SlowStatus.h"

namespace Unit::Explosion {

// The oil puddle: slows every ground enemy that walks into it for its whole life and hurts
// nobody.
class OilExplosion : public engine::ComponentT<OilExplosion, BaseExplosion> {
public:
    CK_CLASS_NAME(OilExplosion);

    engine::Ref<Unit::Status::SlowStatus> slowStatus;  // a status template
    float timeSlow = 0;                                // seconds
    float slowScale = 0;

    void Init(float dam, float radius) override;
    void Reset2() override;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
};

}  // namespace Unit::Explosion
