/*
 * Moves a guard bot with a small state machine that Update steps once a frame. Init leaves the
 * state at NONE while the jump carries the bot, and AfterSetup has to run before it starts to idle
 * and wander. The trigger callbacks keep `enemies` as the list of those in sight, and `target`
 * with lockTarget marks the one being chased. A chase ends in Explode, in a switch to the next
 * listed enemy, or in a walk back to the post.
 */
#include "effects/SentinelBot.h"

#include <algorithm>

#include "effects/BlastAt.h"
#include "effects/ISentinelOwner.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/Random.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"

namespace Unit::Bullet {
namespace {

using Unit::Enemy::EnemyController;
constexpr size_t kCrowd = 16;
constexpr int kWanderChance = 5;  // in 100 frames standing idle

}  // namespace

void SentinelBot::Awake() {
    enemies.reserve(kCrowd);
}

engine::Vec3 SentinelBot::Around(engine::Vec3 p) const {
    const float a = engine::Random::Range(-kPostSpread, kPostSpread);
    const float b = engine::Random::Range(-kPostSpread, kPostSpread);
    const float y = p.y + b;
    // z is a tenth of y, so depth follows height. For p = (2, 3) with offsets 0.2 and -0.5 the
    // result is (2.2, 2.5, 0.25).
    return {p.x + a, y, y / 10};
}

void SentinelBot::Init(engine::Vec3 rPoint) {
    lockTarget = false;
    target.Reset();
    rallyPoint = rPoint;
    enemies.clear();
    // In NONE, Update returns at once, so only the jump moves the bot.
    myState = AI_STATE::NONE;
    posToRallyPoint = Around(rPoint);
    if (engine::Collider2D* sight = mySight.Get()) sight->SetRadius(detectRange);
    if (engine::Animator* anim = myAnim.Get()) anim->Play("fly");
    go().SetLayer(kInertLayer);
    engine::Motions().Jump(&go(), posToRallyPoint, kJumpHeight, 1, kJumpSeconds);
    PlayOwnSound();
}

void SentinelBot::AfterSetup() {
    myState = AI_STATE::IDLE;
    go().SetLayer(kLiveLayer);
}

void SentinelBot::Face(float x) {
    if (engine::Animator* anim = myAnim.Get()) anim->Play(x < go().Position().x ? "move" : "move_right");
}

void SentinelBot::StepTowards(engine::Vec3 point, float s) {
    const engine::Vec3 v = point - go().Position();
    const float d = v.Length();
    // The check avoids dividing by zero when the bot stands exactly on the point. d is measured
    // before this move, and the arrival test below uses that same value.
    if (d > 0) go().SetPosition(go().Position() + v / d * (s * engine::Time::deltaTime));
    if (d < closeDistance) {
        myState = AI_STATE::IDLE;
        if (engine::Animator* anim = myAnim.Get()) anim->Play("idle");
    }
}

void SentinelBot::Update() {
    switch (myState) {
        case AI_STATE::NONE:
            return;
        case AI_STATE::IDLE:
            // The draw is 0 to 99, so 0 to 4 start a walk. That is one frame in 20 on average, or
            // about a third of a second at 60 frames a second; the wait gets shorter as the frame
            // rate rises.
            if (engine::Random::Range(0, 100) >= kWanderChance) return;
            myState = AI_STATE::WALK_AROUND;
            tempDes = Around(posToRallyPoint);
            Face(tempDes.x);
            return;
        case AI_STATE::WALK_AROUND:
            StepTowards(tempDes, walkSpeed);
            return;
        case AI_STATE::RALLY:
            StepTowards(posToRallyPoint, speed);
            return;
        case AI_STATE::CHASE:
            break;
    }
    const EnemyController* foe = target.Get();
    if (foe && foe->currentHealthPoint > 0) {
        const engine::Vec3 v = foe->go().Position() - go().Position();
        const float d = v.Length();
        if (d > 0) go().SetPosition(go().Position() + v / d * (speed * engine::Time::deltaTime));
        if (d < closeDistance) Explode();
        return;
    }
    // The target is gone: the next one in sight, or back to the post.
    const engine::ObjectRef lost = target.Object();
    // Entries are compared by object handle, so the lost enemy is found even when its reference no
    // longer resolves, and repeated entries go too.
    std::erase_if(enemies, [lost](const engine::Ref<EnemyController>& e) { return e.Object() == lost; });
    if (enemies.empty()) {
        target.Reset();
        myState = AI_STATE::RALLY;
        lockTarget = false;
    } else {
        // The new target is not checked here. If it is dead as well, the next Update drops it the
        // same way.
        target = enemies.front();
    }
}

void SentinelBot::OnTriggerEnter2D(engine::GameObject* other) {
    auto* foe = other ? other->GetComponent<EnemyController>() : nullptr;
    if (!foe || foe->MY_TYPE == EnemyController::ENEMY_TYPE::FLY) return;
    // Enemies are listed even during a chase, because Update picks its next target from this list.
    enemies.emplace_back(foe);
    if (lockTarget) return;
    // The front may be an enemy that was in sight before this one: ChangeRallyPoint drops the
    // target but keeps the list.
    target = enemies.front();
    myState = AI_STATE::CHASE;
    lockTarget = true;
    if (engine::Animator* anim = myAnim.Get()) anim->Play("move");
}

void SentinelBot::OnTriggerExit2D(engine::ObjectRef other) {
    // A target that walks out of sight stays the target; only the list forgets it.
    std::erase_if(enemies, [other](const engine::Ref<EnemyController>& e) { return e.Object() == other; });
}

void SentinelBot::Explode() {
    BlastAt(explosionId, go().Position(), damage, 1, Source());
    if (const engine::GameObject* boss = myBoss.Get()) {
        // OnDisable makes the same call, so RemoveBot has to cope with a bot it has already let
        // go.
        if (auto* owner = boss->GetComponent<ISentinelOwner>()) owner->RemoveBot(this);
    }
    ReturnToPool();
}

void SentinelBot::ChangeRallyPoint(engine::Vec3 newPoint) {
    // Shifts the post by the flag's own move, so it needs the old rallyPoint and must come before
    // the overwrite. Flag (0, 0) with post (0.3, -0.2) moved to (5, 1) gives post (5.3, 0.8) and z
    // 0.08.
    posToRallyPoint = posToRallyPoint + (newPoint - rallyPoint);
    posToRallyPoint.z = posToRallyPoint.y / 10;
    rallyPoint = newPoint;
    myState = AI_STATE::RALLY;
    // Called off a chase, it is free to start a new one once it is back on guard.
    lockTarget = false;
    target.Reset();
    Face(newPoint.x);
}

void SentinelBot::OnDisable() {
    engine::Motions().Kill(&go());
    // Off the field however it left (a blast, a restart): its place at the tower is free.
    if (const engine::GameObject* boss = myBoss.Get()) {
        if (auto* owner = boss->GetComponent<ISentinelOwner>()) owner->RemoveBot(this);
    }
    myState = AI_STATE::NONE;
    enemies.clear();
}

void SentinelBot::RemapReferences(engine::RefRemapper& remap) {
    remap(mySight);
    remap(myAnim);
}

}  // namespace Unit::Bullet
