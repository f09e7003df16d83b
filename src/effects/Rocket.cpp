/*
 * Flies a rocket in two phases. Init hands a random path to the motion system, and its completion
 * sets finishDance, from which point Update steers the rocket by hand. The aim point `des` is
 * refreshed during both phases until the target is lost. Arrival sets off the blast and leaves a
 * short delay before the rocket goes back to the pool.
 */
#include "effects/Rocket.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace Unit::Bullet {

void Rocket::Init() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    if (!enemy) {
        ReturnToPool();
        return;
    }
    des = enemy->go().Position();
    // The upper bound is exclusive: numOfPoint 5 gives 3 or 4 points. The max keeps the range from
    // being empty, and the clamp keeps n within the points_ array.
    const int n = std::clamp(engine::Random::Range(3, std::max(4, numOfPoint)), 3, kMaxPoints);
    points_[0] = go().Position();
    points_[1] = highPoint;
    for (int i = 2; i < n; ++i) {
        const float a = engine::Random::Range(-RandomMagnitude, RandomMagnitude);
        const float b = engine::Random::Range(-RandomMagnitude, RandomMagnitude);
        // Each point is offset from the one before it, not from highPoint, so the path can drift
        // further away with every step.
        points_[static_cast<size_t>(i)] = points_[static_cast<size_t>(i - 1)] + engine::Vec3{a, b, 0};
    }
    count_ = n;
    // The path starts from where the rocket is: the launch point is implied.
    engine::Motions()
        .PathAtSpeed(&go(), std::span<const engine::Vec3>(points_.data() + 1, static_cast<size_t>(n - 1)),
                     speed)
        .SetOrientation(engine::PathOrientation::SideScroller2D)
        .SetEase(engine::EaseType::Linear)
        .OnComplete([this] { OnFinishDancing(); });
    PlayOwnSound();
}

void Rocket::Update() {
    if (!isTargetDead) {
        const Unit::Enemy::EnemyController* enemy = target.Get();
        if (enemy && enemy->go().activeInHierarchy()) des = enemy->go().Position();
        // Gone or dying: it keeps the last place it saw the target.
        if (!enemy || !enemy->go().activeInHierarchy() || enemy->currentHealthPoint <= 0) isTargetDead = true;
    }
    if (!finishDance || exploded) return;
    const engine::Vec3 v = des - go().Position();
    const float distance = v.Length();
    // Arrival is tested before the division by distance below, so that division never sees zero.
    if (distance < kArriveDistance) {
        OnFinishMoving();
        // Hide comes only 0.1 s later; this flag keeps the frames in between from bursting again.
        exploded = true;
        return;
    }
    go().localScale.x = std::abs(go().localScale.x);  // the dance may have mirrored it
    go().SetRotation(static_cast<float>(std::atan2(v.y, v.x) * 180.0 / std::numbers::pi));
    // Never past the point, so a fast rocket cannot circle around it.
    const float step = std::min(speed * engine::Time::deltaTime, distance);
    // At speed 6 and a frame of 0.02 s the step is 0.12; with 0.1 left to go it is cut to 0.1 and
    // ends on the point.
    go().SetPosition(go().Position() + v * (step / distance));
}

void Rocket::OnFinishMoving() {
    if (const Unit::Explosion::BaseExplosion* kind = myExplode.Get())
        ExplodeInTowerName(kind->id, TowerDamage(), radius);
    Invoke("Hide", 0.1f);
}

void Rocket::Hide() {
    ReturnToPool();
}

void Rocket::Reset() {
    finishDance = isTargetDead = exploded = false;
    CancelInvoke();
    engine::Motions().Kill(&go());
    target.Reset();
    go().localScale.x = std::abs(go().localScale.x);
    go().localRotation = 0;
}

void Rocket::OnDisable() {
    Reset();
}

}  // namespace Unit::Bullet
