#pragma once
#include "effects/BaseBullet.h"
#include "effects/BaseExplosion.h"
#include "engine/Audio.h"

namespace Unit::Bullet {

// The artillery's bomb: lobbed to where its target stood at the launch (no lead), it bursts into
// an explosion of the tower's damage and its own radius.
class Bomb : public engine::ComponentT<Bomb, BaseBullet> {
    CK_METHODS(Bomb, engine::Component, CK_METHOD(Bomb, OnFinishMoving), CK_METHOD(Bomb, Hide))

public:
    CK_CLASS_NAME(Bomb);

    static constexpr float kFlightTime = 0.7f;

    engine::Ref<Unit::Explosion::BaseExplosion> myExplosion;  // an explosion template
    float radius = 0;                                         // set by the launcher

    // Lobs the bomb to `des`.
    void Init2(engine::Vec3 des);
    void OnFinishMoving();
    void Hide();
    void Reset() override;

    void Awake() override;
    void OnDisable() override;

private:
    engine::Ref<engine::AudioSource> sound_;
};

}  // namespace Unit::Bullet
