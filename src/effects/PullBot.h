#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "effects/BaseBullet.h"
#include "effects/BaseExplosion.h"
#include "effects/BotArm.h"
#include "engine/Animator.h"

namespace Unit::Bullet {

// The pulling bot: jumps to where its target stood, sets up, and when its set-up animation ends
// sends an arm at each of the first enemies that came near it (up to `maxNumOfEnemyPull`); a
// second later it blows up where it stands, with the enemies it dragged around it.
class PullBot : public engine::ComponentT<PullBot, BaseBullet> {
    CK_METHODS(PullBot, engine::Component, CK_METHOD(PullBot, OnFinishMoving),
               CK_METHOD(PullBot, OnFinishingSetup), CK_METHOD(PullBot, Explode))

public:
    CK_CLASS_NAME(PullBot);

    static constexpr float kFlightTime = 0.7f;
    static constexpr float kFuse = 1.0f;  // from the arms going out to the blast
    static constexpr size_t kEnemyReserve = 16;

    std::vector<engine::Ref<Unit::Enemy::EnemyController>> enemies;  // in order of arrival
    engine::Ref<BotArm> myArm;                                       // the arm template
    engine::Ref<engine::Animator> myAnim;
    std::array<engine::ObjectRef, 3> armPos{};  // arm roots: left, middle, right
    engine::Ref<Unit::Explosion::BaseExplosion> myExplode;
    float damage = 0;
    int32_t maxNumOfEnemyPull = 0;

    // Jumps to `des`.
    void Init2(engine::Vec3 des);
    void OnFinishMoving();
    void OnFinishingSetup();
    void Explode();
    void Reset() override;

    // Which arm root and line order an enemy at `degrees` from the bot gets (see the table).
    struct ArmSlot {
        int root;
        int order;
    };
    static ArmSlot SlotFor(double degrees);

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Bullet
