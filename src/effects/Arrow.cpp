/*
 * Flies a pooled arrow along a two-point path to where its target is heading, and deals the
 * tower's damage if it touches that target. Init starts the path and a timer of the same length;
 * the waypoint callback makes the arrow live and the timer makes it inert again. Disabling it runs
 * Reset, which clears the flight for the next use.
 */
#include "effects/Arrow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "foundation/ApplicationEvent.h"

namespace Unit::Bullet {

void Arrow::Awake() {
    // Room for either picture's name, so switching them never allocates in flight.
    if (engine::SpriteRenderer* sprite = mySprite.Get())
        sprite->sprite.reserve(std::max(start.size(), end.size()));
}

void Arrow::Init() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    if (!enemy) {
        ReturnToPool();
        return;
    }
    collide = false;
    landed_ = false;
    go().SetLayer(kInertLayer);

    const engine::Vec3 from = go().Position();
    // An enemy at speed 2 is led by 1 unit, as the flight lasts half a second.
    des = enemy->go().Position() + enemy->dir.Normalized() * (enemy->speed * kFlightTime);
    // From height 0, a landing at 3 puts the apex at 4, and a landing at -2 puts it at 0.5.
    temp = {(from.x + des.x) / 2, des.y > from.y ? des.y + 1 : from.y + 0.5f, 0};
    wayPoint = {temp, des};
    SetSprite(start);

    engine::Motions()
        .Path(&go(), std::span<const engine::Vec3>(wayPoint.data(), wayPoint.size()), kFlightTime)
        .SetOrientation(engine::PathOrientation::TopDown2D)
        .SetEase(engine::EaseType::Linear)
        .OnWaypoint([this](int index) { AllowCollide(index); });
    Invoke("OnFinishMoving", kFlightTime);
    RaiseLaunchSound();
}

void Arrow::RaiseLaunchSound() {
    ApplicationEvent::BulletSound::Arrow.Invoke();
}

void Arrow::AllowCollide(int index) {
    // The path's last report may come after the landing: a landed arrow stays in the ground.
    if (index > 0 && !landed_) go().SetLayer(kLiveLayer);
}

void Arrow::OnFinishMoving() {
    landed_ = true;
    SetSprite(end);
    go().SetLayer(kInertLayer);
    if (!collide) Invoke("Hide", kStuckTime);
}

void Arrow::Hide() {
    ReturnToPool();
}

void Arrow::OnTriggerEnter2D(engine::GameObject* other) {
    if (collide || !IsOwnTarget(other)) return;
    OnHitTarget();
}

void Arrow::OnHitTarget() {
    HitInTowerName(*target.Get(), TowerDamage());
    CancelInvoke("Hide");
    collide = true;
    ReturnToPool();
}

void Arrow::Reset() {
    collide = false;
    landed_ = false;
    go().SetLayer(kInertLayer);
    SetSprite(start);
    target.Reset();
    // The path's callback holds this arrow, so a path left running could make its next flight live
    // too early.
    engine::Motions().Kill(&go());
    CancelInvoke();
}

void Arrow::OnDisable() {
    Reset();
}

void Arrow::SetSprite(const std::string& name) {
    if (engine::SpriteRenderer* sprite = mySprite.Get()) sprite->sprite = name;
}

}  // namespace Unit::Bullet
