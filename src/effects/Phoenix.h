#pragma once
#include <vector>

#include "effects/BaseBullet.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Unit::Status {
class BurnStatus;
}
namespace Unit::Bullet {

class IPhoenixNest;

// The bird perched on the phoenix tower. Its skill is one swoop through the tower's first enemies
// in sight and back past the tower to the perch; while swooping, every enemy it touches burns.
// A child of its tower, never pooled.
class Phoenix : public engine::ComponentT<Phoenix, BaseBullet> {
public:
    CK_CLASS_NAME(Phoenix);

    static constexpr size_t kMostAimed = 5;

    engine::Ref<engine::Animator> myAnimator;            // "fly_up", "idle", "fly_fast"
    engine::Ref<Unit::Status::BurnStatus> myBurnStatus;  // the burn it sets (a template)
    float speed = 6;                                     // units per second of the swoop
    bool usingSkill = false;

    // On the perch, upright, "fly_up".
    void Init() override;
    void UseSkill();
    void OnCompleteSkill();
    // Off the field: the swoop stopped, back on the perch, harmless.
    void Reset() override;

    // The enemies the running swoop was aimed through (tests, the dump).
    const std::vector<engine::Ref<Unit::Enemy::EnemyController>>& Aimed() const { return enemy; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    static engine::Routine Swoop(engine::Ref<Phoenix> bird);
    IPhoenixNest* Tower() const;
    void Upright();
    // The burn rule: a burning enemy has its burn restarted, any other catches a new one.
    void Burn(Unit::Enemy::EnemyController& target) const;

    std::vector<engine::Ref<Unit::Enemy::EnemyController>> enemy;
    std::vector<engine::Vec3> points_;
    engine::Ref<engine::AudioSource> sound_;
};

}  // namespace Unit::Bullet
