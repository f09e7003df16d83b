/*
 * Lobs a jar at a predicted point and leaves a slowing puddle there. Init aims and starts the
 * jump, and its completion calls OnFinishMoving, which spawns the puddle, hands over the slow and
 * returns the jar to its pool. Without a target the jar is returned at once.
 */
#include "effects/OilBullet.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "foundation/ApplicationEvent.h"

namespace Unit::Bullet {

void OilBullet::Init() {
    Unit::Enemy::EnemyController* enemy = target.Get();
    if (!enemy) {
        ReturnToPool();
        return;
    }
    des = Lead(*enemy, kFlightTime);
    go().SetLayer(kInertLayer);
    const float height = LobHeight(go().Position(), des, 0.8f, 1.1f);
    engine::Motions().Jump(&go(), des, height, 1, kFlightTime).OnComplete([this] { OnFinishMoving(); });
    // A slowing liquid shot like the tower's sprays; its puddle lands without a sound of its own.
    ApplicationEvent::BulletSound::Stun.Invoke();
}

void OilBullet::OnFinishMoving() {
    if (const Unit::Explosion::OilExplosion* kind = explosion.Get()) {
        auto* puddle = dynamic_cast<Unit::Explosion::OilExplosion*>(ExplodeInTowerName(kind->id, 0, 1));
        if (puddle && timeSlow > 0) {
            // The puddle reads these fields when an enemy enters it, so values written after it
            // has been spawned still count.
            puddle->timeSlow = timeSlow;
            puddle->slowScale = slowScale;
        }
    }
    ReturnToPool();
}

void OilBullet::Reset() {
    target.Reset();
    go().SetLayer(kInertLayer);
    // Ends a flight in progress; its callback uses a bare pointer to this jar and would otherwise
    // still leave a puddle.
    engine::Motions().Kill(&go());
    CancelInvoke();
}

void OilBullet::OnDisable() {
    Reset();
}

}  // namespace Unit::Bullet
