#pragma once
#include <vector>

#include "effects/BaseBullet.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Handle.h"

namespace Unit::Bullet {

// The autobot tower's sentinel: it jumps to a post near the rally flag, wanders about it, chases
// the first ground enemy that comes into sight and blows itself up next to it. A new rally point
// walks it to a post near the flag.
class SentinelBot : public engine::ComponentT<SentinelBot, BaseBullet> {
    CK_METHODS(SentinelBot, BaseBullet, CK_METHOD(SentinelBot, AfterSetup), CK_METHOD(SentinelBot, Explode))

public:
    using BaseBullet::Init;  // the plain Init stays callable beside the one that takes a point
    CK_CLASS_NAME(SentinelBot);
    enum class AI_STATE { NONE = 0, IDLE = 1, WALK_AROUND = 2, RALLY = 3, CHASE = 4 };
    static constexpr float kJumpSeconds = 0.7f;
    static constexpr float kJumpHeight = 4;
    static constexpr float kPostSpread = 0.5f;  // the post and wander points lie this far about

    float damage = 0;
    float detectRange = 1.5f;
    float speed = 2;
    float walkSpeed = 0.5f;
    float closeDistance = 0.15f;
    engine::Ref<engine::Collider2D> mySight;
    engine::Ref<engine::Animator> myAnim;
    int32_t explosionId = 0;   // the pool kind of its blast
    engine::ObjectRef myBoss;  // the tower that owns it (an ISentinelOwner)
    AI_STATE myState = AI_STATE::NONE;
    engine::Vec3 rallyPoint{};
    engine::Vec3 posToRallyPoint{};

    void Init(engine::Vec3 rPoint);
    // Landed at its post (its animation calls this): live.
    void AfterSetup();
    void Explode();
    void ChangeRallyPoint(engine::Vec3 newPoint);
    bool IsChasing() const { return lockTarget; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void OnTriggerExit2D(engine::ObjectRef other) override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    // Towards a point; within closeDistance it stands idle.
    void StepTowards(engine::Vec3 point, float s);
    void Face(float x);
    engine::Vec3 Around(engine::Vec3 p) const;

    engine::Vec3 tempDes{};
    bool lockTarget = false;
    std::vector<engine::Ref<Unit::Enemy::EnemyController>> enemies;
};

}  // namespace Unit::Bullet
