/*
 * Keeps a puddle on the ground for timeLife seconds and slows ground enemies as they enter. Init
 * sizes the collider and starts the timer, or leaves that to OnEnable if the object is still
 * inactive. The armOnEnable_ flag carries the request between the two, so either order of Init and
 * activation starts the puddle once.
 */
#include "effects/OilExplosion.h"

#include "battle/EnemyController.h"
#include "effects/StatusRules.h"
#include "engine/GameObject.h"
#include "foundation/Constant.h"

namespace Unit::Explosion {

void OilExplosion::OnEnable() {
    // No return routine and no sound: the puddle times itself from Init.
    if (armOnEnable_) {
        armOnEnable_ = false;
        Invoke("ReturnPool", timeLife);
        PlayExplosion();
    }
}

// The damage argument is ignored and the field set to 0, so whatever the caller passes, the puddle
// carries no harm.
void OilExplosion::Init(float /*dam*/, float radius) {
    damage = 0;
    if (engine::Collider2D* c = circleCollider.Get()) {
        c->SetRadius(radius);
        c->SetEnabled(true);
    }
    if (!go().activeInHierarchy()) {
        armOnEnable_ = true;
        return;
    }
    // A second Init on an active puddle restarts its life; the old timer would otherwise end it
    // early.
    CancelInvoke("ReturnPool");
    Invoke("ReturnPool", timeLife);
    PlayExplosion();
}

void OilExplosion::OnTriggerEnter2D(engine::GameObject* other) {
    using Unit::Enemy::EnemyController;
    if (!other || other->tag != Constant::Tag::Enemy) return;
    auto* enemy = other->GetComponent<EnemyController>();
    const Unit::Status::SlowStatus* slow = slowStatus.Get();
    if (!enemy || !slow || enemy->MY_TYPE == EnemyController::ENEMY_TYPE::FLY) return;
    Unit::Status::StatusRules::ApplySlow(*enemy, *slow, timeSlow, slowScale);
}

// Clears the pending start as well as the timer, so a later activation does not start the puddle
// without a new Init.
void OilExplosion::Reset2() {
    CancelInvoke("ReturnPool");
    armOnEnable_ = false;
}

}  // namespace Unit::Explosion
