#pragma once
#include "effects/BaseBullet.h"
#include "engine/LineRenderer.h"

namespace Unit::Bullet {

// One arm of the pulling bot: its hand reaches for the target for half a second; a hand that gets
// there grabs the enemy (its slows end, it stands still), and for the next half second the arm
// pulls back, dragging what it holds towards the bot. Then the enemy walks on at full speed.
class BotArm : public engine::ComponentT<BotArm, BaseBullet> {
    CK_METHODS(BotArm, engine::Component, CK_METHOD(BotArm, StartPullBack), CK_METHOD(BotArm, StopPullBack))

public:
    CK_CLASS_NAME(BotArm);

    static constexpr float kReachTime = 0.5f;
    static constexpr float kPullTime = 0.5f;
    static constexpr float kGrabDistance = 0.1f;

    engine::ObjectRef hand;                 // the grabbing hand, a child
    engine::Ref<engine::LineRenderer> arm;  // two points: the root and the hand
    bool gotcha = false;                    // an enemy is held
    bool pullBack = false;
    float speed = 6;  // hand speed, units per second

    void Init() override;
    void StartPullBack();
    void StopPullBack();
    void Reset() override;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void MoveHand(engine::Vec3 step);
};

}  // namespace Unit::Bullet
