#pragma once
#include <vector>

#include "battle/EnemyController.h"
#include "engine/Animator.h"

namespace Unit::Enemy {

// The healer boss: 5 s after it is spawned and every `timeActiveSkill` after, it stops and heals
// every living enemy on the field (itself too) by `healAmount` of each one's full health, in whole
// points, never past full. It walks on when its "buff" animation ends.
class Boss1 : public engine::ComponentT<Boss1, EnemyController> {
    CK_METHODS(Boss1, EnemyController, CK_METHOD(Boss1, UseSkill), CK_METHOD(Boss1, Buff),
               CK_METHOD(Boss1, RestoreMovement))

public:
    CK_CLASS_NAME(Boss1);

    static constexpr float kFirstSkill = 5;  // seconds after the spawn

    float timeActiveSkill = 0;  // seconds between heals
    float healAmount = 0;       // share of each enemy's full health restored by one heal
    engine::Ref<engine::Animator> buffEffect;

    void Init() override;
    // Starts a cast: the "buff" animation, standing.
    void UseSkill();
    // The heal itself (the animation's event).
    void Buff();
    // The cast is over (the animation's last event).
    void RestoreMovement();

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    bool Dying() const { return currentHealthPoint <= 0 || animationState == AnimationState::Die; }
    std::vector<EnemyController*> field_;  // scratch for the heal, reserved once
};

}  // namespace Unit::Enemy
