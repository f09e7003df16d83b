/*
 * Splits an attack into two moments: Attack starts the animation and stores the target, and an
 * OnAttack method later launches the projectile at that stored target. All three launches go
 * through Launchable, which takes a pooled projectile, checks its kind and places it at the fire
 * point.
 */
#include "towers/SlowTower.h"

#include "effects/Bomb.h"
#include "effects/BulletSpawner.h"
#include "effects/PullBot.h"
#include "effects/Rocket.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void SlowTower::Attack() {
    if (engine::Animator* anim = myAnimator.Get()) anim->SetTrigger("attack");
    // currentTarget may change before the release, so the shot keeps the enemy it was started for.
    tempTarget = currentTarget;
}

engine::Vec3 SlowTower::FirePosition() const {
    const engine::GameObject* p = firePoint.Get();
    return p ? p->Position() : go().Position();
}

template <typename Kind>
Kind* SlowTower::Launchable() {
    const Unit::Bullet::BaseBullet* kind = myBullet.Get();
    // A non-null result therefore also means tempTarget is set, which lets the callers dereference
    // it unchecked.
    if (!kind || !tempTarget) return nullptr;
    Unit::Bullet::BaseBullet* b = Unit::Bullet::BulletSpawner::Instance()->GetBullet(kind->id);
    auto* k = dynamic_cast<Kind*>(b);
    if (!k) {
        // A projectile of another kind than the animation asked for goes back to the pool, or it
        // would be lost to later shots.
        if (b) Unit::Bullet::BulletSpawner::Instance()->PushBullet(b);
        return nullptr;
    }
    k->go().SetPosition(FirePosition());
    return k;
}

void SlowTower::OnAttack() {
    auto* bomb = Launchable<Unit::Bullet::Bomb>();
    if (!bomb) return;
    bomb->myTower = engine::Ref<BaseTower>(this);
    bomb->target = tempTarget;
    bomb->radius = damageRadius;
    // Where the target stands now, dead or alive.
    bomb->Init2(tempTarget->go().Position());
}

void SlowTower::OnAttack2() {
    auto* rocket = Launchable<Unit::Bullet::Rocket>();
    if (!rocket) return;
    rocket->myTower = engine::Ref<BaseTower>(this);
    rocket->radius = damageRadius;
    rocket->target = tempTarget;
    // With the fire point at height 2 the high point is at 5. It is set before Init, like the
    // radius and target.
    rocket->highPoint = FirePosition() + engine::Vec3{0, kRocketClimb, 0};
    rocket->Init();
}

void SlowTower::OnAttack3() {
    auto* bot = Launchable<Unit::Bullet::PullBot>();
    if (!bot) return;
    // The bot's blast is the tower's damage, so the card, the upgrades and the table agree.
    bot->myTower = engine::Ref<BaseTower>(this);
    bot->damage = damage;
    bot->Init2(tempTarget->go().Position());
}

void SlowTower::OnDisable() {
    // Forgets the captured enemy, so a release after the tower is enabled again cannot fire at a
    // target from before.
    tempTarget.Reset();
    BaseTower::OnDisable();
}

void SlowTower::RemapReferences(engine::RefRemapper& remap) {
    BaseTower::RemapReferences(remap);
    remap(firePoint);
    remap(tempTarget);
}

}  // namespace Unit::Tower
