#include "towers/LiquidTower.h"

#include <algorithm>

#include "effects/BulletSpawner.h"
#include "effects/OilBullet.h"
#include "effects/SlowBullet.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void LiquidTower::Attack() {
    if (engine::Animator* anim = myAnimator.Get()) anim->SetTrigger("attack");
}

Unit::Bullet::BaseBullet* LiquidTower::Shot() {
    const Unit::Bullet::BaseBullet* kind = myBullet.Get();
    if (!kind) return nullptr;
    Unit::Bullet::BaseBullet* b = Unit::Bullet::BulletSpawner::Instance()->GetBullet(kind->id);
    if (!b) return nullptr;
    const engine::GameObject* p = firePoint.Get();
    b->go().SetPosition(p ? p->Position() : go().Position());
    b->myTower = engine::Ref<BaseTower>(this);
    return b;
}

void LiquidTower::OnAttack2() {
    if (enemyInSight.empty()) return;
    // The dying and the gone leave the list first, so the shots go to the living.
    for (size_t i = enemyInSight.size(); i-- > 0;) {
        const EnemyController* e = enemyInSight[i].Get();
        if (!e || e->animationState == EnemyController::AnimationState::Die || !e->go().activeInHierarchy())
            enemyInSight.erase(enemyInSight.begin() + static_cast<std::ptrdiff_t>(i));
    }
    const size_t n = std::min(static_cast<size_t>(std::max(numOfTarget, 0)), enemyInSight.size());
    for (size_t i = 0; i < n; ++i) {
        auto* shot = dynamic_cast<Unit::Bullet::SlowBullet*>(Shot());
        if (!shot) return;
        shot->target = enemyInSight[i];
        shot->timeSlow = timeSlow;
        shot->slowScale = slowScale;
        shot->Init();
    }
}

void LiquidTower::OnAttack3() {
    auto* jar = dynamic_cast<Unit::Bullet::OilBullet*>(Shot());
    if (!jar) return;
    jar->target = currentTarget;
    // The next frame's cycle takes the head of the list again.
    currentTarget.Reset();
    // The puddle slows by this tower's row (its card, the upgrades).
    jar->timeSlow = timeSlow;
    jar->slowScale = slowScale;
    jar->Init();
}

void LiquidTower::RemapReferences(engine::RefRemapper& remap) {
    BaseTower::RemapReferences(remap);
    remap(firePoint);
}

}  // namespace Unit::Tower
