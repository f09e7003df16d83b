#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace Unit::Tower {

class AutobotTower;

// The autobot tower's rally flag. Shown by the tower's rally button; while the camera waits for
// a point, a press on the field (a finger or the mouse) plants it there and sends the tower's
// sentinels to it; it hides 3 s after the last planting.
class Flag : public engine::ComponentT<Flag> {
    CK_METHODS(Flag, engine::Component, CK_METHOD(Flag, Hide))

public:
    CK_CLASS_NAME(Flag);
    static constexpr float kShownSeconds = 3;

    engine::Ref<AutobotTower> myTower;
    engine::Ref<engine::Animator> myAnim;  // "flag_set"

    void Show();
    void Hide();
    // Plants the flag at a world point and rallies the tower's sentinels there.
    void PlantAt(engine::Vec3 world);

    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

private:
    // A press has begun since the flag was shown: only its release ends the aiming, not the
    // release of the press on the rally button that showed the flag.
    bool pressed_ = false;
};

}  // namespace Unit::Tower
