/*
 * Runs a grabbing arm through two timed phases, reach and pull, and then returns it to the pool.
 * Init places the hand at the root and starts the first timer; each timer callback opens the next
 * phase, while Update moves the hand according to `pullBack` and `gotcha`. The line's second point
 * follows the hand throughout. Deactivation clears the target, the flags and the timers, so the
 * next use starts from Init with nothing left over.
 */
#include "effects/BotArm.h"

#include <cmath>
#include <numbers>

#include "effects/StatusRules.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace Unit::Bullet {

using Unit::Enemy::EnemyController;

void BotArm::Start() {
    if (engine::LineRenderer* line = arm.Get())
        line->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
}

void BotArm::Init() {
    if (!target) {
        ReturnToPool();
        return;
    }
    const engine::Vec3 root = go().Position();
    if (engine::GameObject* h = hand.Get()) {
        h->SetPosition(root);
        h->SetActive(true);
    }
    // Both points start at the root, so the arm has no length until the hand moves and shows
    // nothing of its previous use.
    if (engine::LineRenderer* line = arm.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, root);
        line->SetPosition(1, root);
        line->SetEnabled(true);
    }
    gotcha = false;
    pullBack = false;
    // The reach lasts its full time whether or not the hand arrives: at speed 6 for 0.5 seconds it
    // covers at most about 3 units.
    Invoke("StartPullBack", kReachTime);
}

void BotArm::MoveHand(engine::Vec3 step) {
    engine::GameObject* h = hand.Get();
    if (!h) return;
    h->SetPosition(h->Position() + step);
    if (engine::LineRenderer* line = arm.Get()) line->SetPosition(1, h->Position());
}

void BotArm::Update() {
    engine::GameObject* h = hand.Get();
    if (!h) return;
    EnemyController* enemy = target.Get();
    const float dt = engine::Time::deltaTime;
    if (pullBack) {
        const engine::Vec3 v = go().Position() - h->Position();
        // Stops just short of the root, which also keeps Normalized away from a zero vector.
        if (v.Length() <= kGrabDistance) return;
        const engine::Vec3 step = v.Normalized() * (speed * dt);
        MoveHand(step);
        // The enemy gets the same step as the hand, so the gap between them stays constant while
        // it is dragged.
        if (gotcha && enemy) enemy->go().SetPosition(enemy->go().Position() + step);
        return;
    }
    // After a grab the hand waits here until StartPullBack; if the target is gone it stays where
    // it is.
    if (gotcha || !enemy) return;
    const engine::GameObject* effect = enemy->effectPoint.Get();
    const engine::Vec3 aim = effect ? effect->Position() : enemy->go().Position();
    const engine::Vec3 v = aim - h->Position();
    if (v.Length() < kGrabDistance) {
        gotcha = true;
        h->SetPosition(aim);
        if (engine::LineRenderer* line = arm.Get()) line->SetPosition(1, aim);
        // Slows end before the speed is zeroed, because an expiring status undoes its own change
        // to the host and could set the enemy moving again.
        Unit::Status::StatusRules::ExpireSlows(*enemy);
        enemy->speed = 0;
        if (engine::Animator* anim = enemy->animator.Get()) anim->speed = 0;
        return;
    }
    // Degrees from the x axis: an aim straight above the hand, v = (0, 1), gives 90.
    h->SetRotation(static_cast<float>(std::atan2(v.y, v.x) * 180.0 / std::numbers::pi));
    MoveHand(v.Normalized() * (speed * dt));
}

void BotArm::StartPullBack() {
    pullBack = true;
    Invoke("StopPullBack", kPullTime);
}

void BotArm::StopPullBack() {
    if (EnemyController* enemy = target.Get()) {
        if (engine::Animator* anim = enemy->animator.Get()) anim->speed = 1;
        // A dying enemy keeps its speed as it is, so it does not start walking during its death
        // animation.
        if (enemy->animationState != EnemyController::AnimationState::Die) enemy->speed = enemy->originSpeed;
    }
    if (engine::LineRenderer* line = arm.Get()) line->SetEnabled(false);
    ReturnToPool();
}

void BotArm::Reset() {
    target.Reset();
    gotcha = pullBack = false;
    CancelInvoke();
    if (engine::LineRenderer* line = arm.Get()) line->SetEnabled(false);
}

void BotArm::OnDisable() {
    // A held enemy let go by a restart is pooled with the rest of the field, which resets it.
    Reset();
}

void BotArm::RemapReferences(engine::RefRemapper& remap) {
    remap(hand);
    remap(arm);
}

}  // namespace Unit::Bullet
