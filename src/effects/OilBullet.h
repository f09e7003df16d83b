#pragma once
#include "effects/BaseBullet.h"
#include "effects/OilExplosion.h"

namespace Unit::Bullet {

// The oil jar: lobbed where its target will be 0.7 s later; it never touches an enemy itself but
// leaves an oil puddle where it lands.
class OilBullet : public engine::ComponentT<OilBullet, BaseBullet> {
public:
    CK_CLASS_NAME(OilBullet);

    static constexpr float kFlightTime = 0.7f;

    engine::Ref<Unit::Explosion::OilExplosion> explosion;  // the puddle's template

private:
    engine::Vec3 des{};

public:
    // The slow its puddle gives, set by the launching tower (0: the puddle's own).
    float timeSlow = 0;
    float slowScale = 0;

    void Init() override;
    void OnFinishMoving();
    void Reset() override;
    engine::Vec3 Destination() const { return des; }

    void OnDisable() override;
};

}  // namespace Unit::Bullet
