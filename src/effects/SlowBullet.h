#pragma once
#include "effects/BaseBullet.h"
#include "effects/SlowStatus.h"

namespace Unit::Bullet {

// A lobbed bottle aimed where its target will be half a second later. Live from a quarter second
// into the flight; a hit on its own target slows it, then hurts it for the tower's damage.
class SlowBullet : public engine::ComponentT<SlowBullet, BaseBullet> {
    CK_METHODS(SlowBullet, engine::Component, CK_METHOD(SlowBullet, AllowCollide),
               CK_METHOD(SlowBullet, Hide))

public:
    CK_CLASS_NAME(SlowBullet);

    static constexpr float kFlightTime = 0.5f;
    static constexpr float kLiveAfter = 0.25f;

protected:
    engine::Vec3 des{};

public:
    bool collide = false;
    engine::Ref<Unit::Status::SlowStatus> mySlowStatus;  // a status template
    float timeSlow = 0;                                  // set by the launcher
    float slowScale = 0;                                 // set by the launcher
    void Init() override;
    void AllowCollide();
    void OnFinishMoving();
    void Hide();
    void Reset() override;
    engine::Vec3 Destination() const { return des; }

    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;

protected:
    // What a hit on the own target does; the freezing bottle freezes instead.
    virtual void OnHitTarget();
};

}  // namespace Unit::Bullet
