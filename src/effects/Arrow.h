#pragma once
#include <array>
#include <string>

#include "effects/BaseBullet.h"
#include "engine/Math.h"
#include "engine/RefRemapper.h"
#include "engine/SpriteRenderer.h"

namespace Unit::Bullet {

// An arrow lobbed over a short arc at the point where its target will be half a second later.
// It can only hit on the way down, and only its own target; a miss sticks in the ground for a
// second.
class Arrow : public engine::ComponentT<Arrow, BaseBullet> {
    CK_METHODS(Arrow, BaseBullet, CK_METHOD(Arrow, OnFinishMoving), CK_METHOD(Arrow, Hide))

public:
    CK_CLASS_NAME(Arrow);

    static constexpr float kFlightTime = 0.5f;  // seconds, also the lead of the aim
    static constexpr float kStuckTime = 1.0f;   // a missed arrow stays visible this long

    std::array<engine::Vec3, 2> wayPoint{};  // the apex, then the aim point
    engine::Vec3 des{};                      // the aim point
    engine::Vec3 temp{};                     // the apex
    bool collide = false;                    // the arrow has hit
    std::string start;                       // sprite in flight
    std::string end;                         // sprite stuck in the ground
    engine::Ref<engine::SpriteRenderer> mySprite;

    void Init() override;
    void Reset() override;
    // A waypoint of the flight was reached (0 is the start): live once past the apex.
    void AllowCollide(int index);
    void OnFinishMoving();
    void Hide();

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::GameObject* other) override;
    void RemapReferences(engine::RefRemapper& remap) override { remap(mySprite); }

protected:
    // What a hit on the own target does; the slowing arrow adds its slow.
    virtual void OnHitTarget();
    // The launch's channel: a plain arrow's, unless the shot does more than hurt.
    virtual void RaiseLaunchSound();
    void SetSprite(const std::string& name);

private:
    bool landed_ = false;
};

}  // namespace Unit::Bullet
