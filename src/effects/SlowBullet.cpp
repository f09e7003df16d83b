/*
 * Lobs a bottle at a predicted point and lets it hit only its own target. Init starts the jump and
 * a timer that makes the bottle live. After that, either the trigger delivers the hit or the
 * landing leads to Hide, and `collide` keeps the two from both taking effect.
 */
#include "effects/SlowBullet.h"

#include "effects/StatusRules.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "foundation/ApplicationEvent.h"

namespace Unit::Bullet {

void SlowBullet::Init() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    if (!enemy) {
        ReturnToPool();
        return;
    }
    collide = false;
    des = Lead(*enemy, kFlightTime);
    const float height = LobHeight(go().Position(), des, 0.8f, 0.9f);
    engine::Motions().Jump(&go(), des, height, 1, kFlightTime).OnComplete([this] { OnFinishMoving(); });
    Invoke("AllowCollide", kLiveAfter);
    ApplicationEvent::BulletSound::Stun.Invoke();
}

void SlowBullet::AllowCollide() {
    go().SetLayer(kLiveLayer);
}

void SlowBullet::OnTriggerEnter2D(engine::GameObject* other) {
    if (collide || !IsOwnTarget(other)) return;
    // Drops a Hide that is still pending when the hit comes just after landing.
    CancelInvoke();
    collide = true;
    go().SetLayer(kInertLayer);
    OnHitTarget();
    ReturnToPool();
}

void SlowBullet::OnHitTarget() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    // The slow comes first, so the damage lands on a slowed enemy.
    if (const Unit::Status::SlowStatus* slow = mySlowStatus.Get())
        Unit::Status::StatusRules::ApplySlow(*enemy, *slow, timeSlow, slowScale);
    HitInTowerName(*enemy, TowerDamage());
}

void SlowBullet::OnFinishMoving() {
    // The bottle stays live for this last 0.1 s: live at 0.25 s, down at 0.5 s, hidden at 0.6 s.
    if (!collide) Invoke("Hide", 0.1f);
}

void SlowBullet::Hide() {
    ReturnToPool();
}

void SlowBullet::Reset() {
    collide = false;
    target.Reset();
    // Inert again, so the next flight is harmless until its quarter second has passed.
    go().SetLayer(kInertLayer);
    engine::Motions().Kill(&go());
    CancelInvoke();
}

void SlowBullet::OnDisable() {
    Reset();
}

}  // namespace Unit::Bullet
