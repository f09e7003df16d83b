/*
 * Runs a lobbed bot from launch to blast. Init2 starts the jump on the inert layer, and landing
 * moves the bot to the live layer, after which trigger hits fill `enemies`. OnFinishingSetup
 * spends that list on pooled arms and starts the fuse that leads to Explode. Reset undoes all of
 * it, so the object can be launched again.
 */
#include "effects/PullBot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/BulletSpawner.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {

using Unit::Enemy::EnemyController;

void PullBot::Awake() {
    enemies.reserve(kEnemyReserve);
}

void PullBot::Init2(engine::Vec3 des) {
    enemies.clear();
    go().SetLayer(kInertLayer);
    if (engine::Animator* anim = myAnim.Get()) anim->Play("flying");
    const float height = LobHeight(go().Position(), des, 0.8f, 0.9f);
    engine::Motions().Jump(&go(), des, height, 1, kFlightTime).OnComplete([this] { OnFinishMoving(); });
    PlayOwnSound();
}

void PullBot::OnFinishMoving() {
    go().SetLayer(kLiveLayer);
    if (engine::Animator* anim = myAnim.Get()) anim->Play("setup");
}

void PullBot::OnTriggerEnter2D(engine::GameObject* other) {
    if (!other || other->tag != Constant::Tag::Enemy) return;
    auto* enemy = other->GetComponent<EnemyController>();
    if (enemy && enemy->animationState != EnemyController::AnimationState::Die) enemies.emplace_back(enemy);
}

PullBot::ArmSlot PullBot::SlotFor(double a) {
    // The angle is in degrees from -180 to 180. 135 still counts as above, while 136 and -135 fall
    // through to the left row, which spans the wrap at 180.
    if (a > 45 && a <= 135) return {1, 1};    // above: behind the bot
    if (a > -135 && a <= -45) return {1, 3};  // below
    if (a > -45 && a <= 45) return {2, 3};    // right
    return {0, 3};                            // left
}

void PullBot::OnFinishingSetup() {
    // A negative limit is raised to 0 before the cast, which would otherwise make it huge. With a
    // limit of 3 and 5 enemies listed, the first 3 get an arm.
    const size_t count = std::min(static_cast<size_t>(std::max(maxNumOfEnemyPull, 0)), enemies.size());
    const BotArm* kind = myArm.Get();
    const engine::Vec3 at = go().Position();
    for (size_t i = 0; kind && i < count; ++i) {
        const EnemyController* enemy = enemies[i].Get();
        auto* arm = dynamic_cast<BotArm*>(BulletSpawner::Instance()->GetBullet(kind->id));
        if (!arm) continue;
        // If the enemy no longer resolves, the arm aims at the bot itself: atan2(0, 0) is 0
        // degrees, so it takes the right root.
        engine::Vec3 to = enemy ? enemy->go().Position() : at;
        const double a = std::atan2(to.y - at.y, to.x - at.x) * 180.0 / std::numbers::pi;
        const ArmSlot slot = SlotFor(a);
        const engine::GameObject* root = armPos[static_cast<size_t>(slot.root)].Get();
        arm->go().SetPosition(root ? root->Position() : at);
        if (engine::LineRenderer* line = arm->arm.Get()) line->sortingOrder = slot.order;
        arm->target = enemies[i];
        arm->Init();
    }
    Invoke("Explode", kFuse);
}

void PullBot::Explode() {
    if (const Unit::Explosion::BaseExplosion* kind = myExplode.Get()) ExplodeInTowerName(kind->id, damage, 1);
    ReturnToPool();
}

void PullBot::Reset() {
    enemies.clear();
    target.Reset();
    go().SetLayer(kInertLayer);
    // The jump's callback captures `this` and Explode may still be pending, so both are stopped
    // before the bot is reused.
    engine::Motions().Kill(&go());
    CancelInvoke();
}

void PullBot::OnDisable() {
    Reset();
}

void PullBot::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnim);
    for (engine::ObjectRef& r : armPos)
        remap(r);
}

}  // namespace Unit::Bullet
