#pragma once
#include "effects/BaseBullet.h"
#include "engine/Audio.h"
#include "engine/Math.h"

namespace Unit::Bullet {

// A bolt that flies straight at its target, re-aiming every frame. If the target dies on the
// way the bolt flies on to where it died and fades out there without a hit.
class StraightBullet : public engine::ComponentT<StraightBullet, BaseBullet> {
    CK_METHODS(StraightBullet, BaseBullet, CK_METHOD(StraightBullet, PushBullet))

public:
    CK_CLASS_NAME(StraightBullet);

    static constexpr float kArriveDistance = 0.1f;
    static constexpr float kReturnDelay = 0.1f;

    float speed = 6;  // world units per second
    bool isTargetDead = false;
    engine::Vec3 lastPos{};  // the target's last known position

    void Init() override;
    void Reset() override;
    // Back to the pool (called by name).
    void PushBullet();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;

private:
    void MoveTowards(engine::Vec3 point);
    // Schedules the return once per flight.
    void ReturnSoon();

    engine::AudioSource* audioSource_ = nullptr;
};

}  // namespace Unit::Bullet
