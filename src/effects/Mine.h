#pragma once
#include <string>
#include <vector>

#include "effects/BaseBullet.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace Unit::Bullet {

// The autobot tower's mine bot: thrown onto the road, it waits with its ring of small mines until
// a ground enemy steps on it, then goes off in a chain, one blast per small mine 0.2 s apart and a
// last one at its centre, each with the full damage.
class Mine : public engine::ComponentT<Mine, BaseBullet> {
    CK_METHODS(Mine, BaseBullet, CK_METHOD(Mine, ChangeLayer))

public:
    using BaseBullet::Init;  // the plain Init stays callable beside the one that takes a point
    CK_CLASS_NAME(Mine);
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kChainSeconds = 0.2f;

    float damage = 0;
    std::vector<engine::ObjectRef> smallMine;
    int32_t explosionId = 0;  // the pool kind of its blasts
    engine::Ref<engine::Animator> myAnim;

    // Thrown from where it stands to `pos`.
    void Init(engine::Vec3 pos);
    // Landed (its animation calls this): live, and behind the walking enemies.
    void ChangeLayer();
    bool HasGoneOff() const { return click; }

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    static engine::Routine Chain(engine::Ref<Mine> mine);

    bool click = false;
    std::string tag_;  // its blast routine's tag: the instance id
    engine::RoutineId chain_{};
};

}  // namespace Unit::Bullet
