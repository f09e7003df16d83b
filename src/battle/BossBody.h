#pragma once
#include "battle/EnemyController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Unit::Enemy {

// On a boss's body, beside its animator: the animation's events reach only the animator's own
// object, so this hands "Buff" and "RestoreMovement" on to the boss.
class BossBody : public engine::ComponentT<BossBody> {
    CK_METHODS(BossBody, engine::Component, CK_METHOD(BossBody, Buff), CK_METHOD(BossBody, RestoreMovement))

public:
    CK_CLASS_NAME(BossBody);

    void Buff() { Pass("Buff"); }
    void RestoreMovement() { Pass("RestoreMovement"); }

private:
    void Pass(std::string_view call) {
        if (engine::GameObject* parent = go().Parent()) {
            if (auto* boss = parent->GetComponent<EnemyController>()) boss->CallMethod(call);
        }
    }
};

}  // namespace Unit::Enemy
