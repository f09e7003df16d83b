/*
 * Alternates between walking a line and throwing webs. Trigger events keep a list of towers in
 * reach; each frame Update moves, then, once the cooldown is over, takes a victim from that list
 * and attacks. The throw clears isMoving and canAttack, which return separately: RestoreMovement
 * brings back the walk and the ReadyToAttack timer the next throw.
 */
#include "battle/Boss2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "foundation/Constant.h"

namespace Unit::Enemy {

void Boss2::Awake() {
    EnemyController::Awake();
    target.reserve(kReachReserve);
}

void Boss2::Init() {
    EnemyController::Init();
    // A reused boss: its reset cancelled the cooldown, so it starts ready.
    canAttack = true;
    victim.Reset();
}

engine::Vec3 Boss2::NextTargetPoint(size_t index) const {
    return (*listPoint)[index];
}

void Boss2::Update() {
    if (isMoving) Move();
    // Dying or arrived, it throws nothing more.
    if (!canAttack || Dying() || IsComplete()) return;
    SelectTarget();
    // Without a victim canAttack stays set, so the search repeats next frame instead of costing a
    // cooldown.
    if (!victim) return;
    isMoving = false;
    Attack();
    canAttack = false;
    Invoke("ReadyToAttack", cooldown);
}

void Boss2::SelectTarget() {
    victim.Reset();
    // Runs from the newest entry back, so an erase shifts only entries already visited.
    for (size_t i = target.size(); i-- > 0;) {
        WebTarget* t = target[i].Get();
        if (!t || !t->isActiveAndEnabled()) {
            target.erase(target.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!t->isDisable) {
            victim = target[i];
            return;
        }
    }
}

const char* Boss2::AttackTrigger(double a) {
    if (a > 120) return "attack_left";
    // Boundaries fall to the lower sector: exactly 120 is up, 60 is right, -60 is down and -120 is
    // left.
    if (a > 60) return "attack_up";
    if (a > -60) return "attack_right";
    if (a > -120) return "attack_down";
    return "attack_left";
}

void Boss2::Attack() {
    WebTarget* tower = victim.Get();
    if (!tower) return;
    const engine::Vec3 v = tower->go().Position() - go().Position();
    double a = std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * 180.0 / std::numbers::pi;
    a = std::round(a * 1000.0) / 1000.0;  // a hair off a boundary counts as on it
    if (animator) animator->SetTrigger(AttackTrigger(a));
    if (const EnemyStatus* w = web.Get()) w->ThrowAt(*tower, duration);
}

void Boss2::RestoreMovement() {
    if (Dying() || IsComplete()) return;
    isMoving = true;
    // ChangeMoveAnimation skips a direction already current, and Attack leaves animationState
    // alone; None forces the walk trigger out again.
    animationState = AnimationState::None;
    ChangeMoveAnimation(targetPoint);
}

void Boss2::OnReachEnter(engine::GameObject* other) {
    if (!other || other->tag != Constant::Tag::Tower) return;
    if (auto* tower = other->GetComponent<WebTarget>()) target.emplace_back(tower);
}

void Boss2::OnReachExit(engine::ObjectRef other) {
    std::erase_if(target, [other](const engine::Ref<WebTarget>& t) { return t.Object() == other; });
}

void Boss2::OnDisable() {
    target.clear();
    victim.Reset();
    EnemyController::OnDisable();
}

}  // namespace Unit::Enemy
