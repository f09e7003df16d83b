#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RefRemapper.h"

namespace Unit::Bullet {
class BaseBullet;
}

namespace Unit::Tower {

class BaseTower;

// One archer figure on an archer tower. Its tower starts the shot; the figure's animation calls
// FireDown or FireUp at the release frame, which launches one arrow at the tower's target of
// that moment.
class Archer : public engine::ComponentT<Archer> {
    CK_METHODS(Archer, engine::Component, CK_METHOD(Archer, FireDown), CK_METHOD(Archer, FireUp))

public:
    CK_CLASS_NAME(Archer);

    static constexpr const char* kFireDownTrigger = "fire down";
    static constexpr const char* kFireUpTrigger = "fire up";

    engine::Ref<BaseTower> myTower;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<Unit::Bullet::BaseBullet> myArrow;  // a projectile template; only its id is used
    engine::ObjectRef fireDownPoint;                // where an arrow shot downwards starts
    engine::ObjectRef fireUpPoint;                  // where an arrow shot upwards starts

    // Starts the shooting animation, downwards or upwards.
    void Shoot(bool down);
    // The release frames of the two animations.
    void FireDown();
    void FireUp();

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void Launch(engine::ObjectRef point);
};

}  // namespace Unit::Tower
