#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "effects/BaseBullet.h"
#include "effects/BaseExplosion.h"

namespace Unit::Bullet {

// The battery's rocket: climbs to its high point, wanders through a few random points, then homes
// on its target (or where the target died) and bursts there.
class Rocket : public engine::ComponentT<Rocket, BaseBullet> {
    CK_METHODS(Rocket, engine::Component, CK_METHOD(Rocket, OnFinishDancing), CK_METHOD(Rocket, Hide))

public:
    CK_CLASS_NAME(Rocket);

    static constexpr float kArriveDistance = 0.08f;
    static constexpr int kMaxPoints = 8;

private:
    engine::Vec3 des{};  // the homing point

public:
    engine::Vec3 highPoint{};  // set by the launcher
    float speed = 6;           // units per second
    float radius = 0;          // set by the launcher
    float RandomMagnitude = 1;
    int32_t numOfPoint = 5;  // at least 4; the flight has 3 to numOfPoint - 1 points
    engine::Ref<Unit::Explosion::BaseExplosion> myExplode;  // an explosion template

private:
    bool finishDance = false;
    bool isTargetDead = false;
    bool exploded = false;

public:
    void Init() override;
    void OnFinishDancing() { finishDance = true; }
    void OnFinishMoving();
    void Hide();
    void Reset() override;

    // The points of the current flight, launch position first (tests).
    std::span<const engine::Vec3> FlightPoints() const {
        return {points_.data(), static_cast<size_t>(count_)};
    }
    engine::Vec3 Destination() const { return des; }
    bool IsHoming() const { return finishDance && !exploded; }

    void Update() override;
    void OnDisable() override;

private:
    std::array<engine::Vec3, kMaxPoints> points_{};
    int count_ = 0;
};

}  // namespace Unit::Bullet
