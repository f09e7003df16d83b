/*
 * Turns a tower's order to shoot into a flying arrow in two steps: Shoot sets an animation
 * trigger, then the animation calls FireDown or FireUp, and both pass their start point to Launch.
 */
#include "towers/Archer.h"

#include "effects/BaseBullet.h"
#include "effects/BulletSpawner.h"
#include "effects/SlowArrow.h"
#include "engine/GameObject.h"
#include "towers/ArcherTower.h"
#include "towers/BaseTower.h"

namespace Unit::Tower {

void Archer::Shoot(bool down) {
    if (engine::Animator* anim = myAnimator.Get()) anim->SetTrigger(down ? kFireDownTrigger : kFireUpTrigger);
}

void Archer::FireDown() {
    Launch(fireDownPoint);
}

void Archer::FireUp() {
    Launch(fireUpPoint);
}

void Archer::Launch(engine::ObjectRef point) {
    BaseTower* tower = myTower.Get();
    const Unit::Bullet::BaseBullet* kind = myArrow.Get();
    if (!tower || !kind) return;
    Unit::Bullet::BaseBullet* arrow = Unit::Bullet::BulletSpawner::Instance()->GetBullet(kind->id);
    if (!arrow) return;
    const engine::GameObject* from = point.Get();
    arrow->go().SetPosition(from ? from->Position() : go().Position());
    // Read at release, so the target may differ from the one that decided between up and down.
    arrow->target = tower->currentTarget;
    arrow->myTower = engine::Ref<BaseTower>(tower);
    // A slowing arrow slows by its tower's row.
    auto* slowArrow = dynamic_cast<Unit::Bullet::SlowArrow*>(arrow);
    // Other arrows, or a slowing arrow from another kind of tower, keep the values they came with.
    if (const auto* archers = dynamic_cast<const ArcherTower*>(tower); slowArrow && archers) {
        slowArrow->slowTime = archers->slowTime;
        slowArrow->slowScale = archers->slowScale;
    }
    arrow->Init();
}

void Archer::RemapReferences(engine::RefRemapper& remap) {
    remap(myTower);
    remap(myAnimator);
    remap(fireDownPoint);
    remap(fireUpPoint);
}

}  // namespace Unit::Tower
