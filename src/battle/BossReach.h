#pragma once
#include "battle/Boss2.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace Unit::Enemy {

// On the web-throwing boss's reach trigger: hands the towers it meets to the boss.
class BossReach : public engine::ComponentT<BossReach> {
public:
    CK_CLASS_NAME(BossReach);

    engine::Ref<Boss2> myBoss;

    void OnTriggerEnter2D(engine::GameObject* other) override {
        if (Boss2* boss = myBoss.Get()) boss->OnReachEnter(other);
    }
    void OnTriggerExit2D(engine::ObjectRef other) override {
        if (Boss2* boss = myBoss.Get()) boss->OnReachExit(other);
    }
    void RemapReferences(engine::RefRemapper& remap) override { remap(myBoss); }
};

}  // namespace Unit::Enemy
