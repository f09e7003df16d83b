#include "towers/BaseTower.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "foundation/Constant.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void BaseTower::Awake() {
    // Room for a crowded range, so entering enemies never allocate during a wave.
    enemyInSight.reserve(kSightReserve);
}

void BaseTower::Init() {
    isReady = true;
    ApplyRangeRadius();
    currentTarget.Reset();
    enemyInSight.clear();
}

void BaseTower::Attack() {
    if (EnemyController* target = currentTarget.Get()) target->TakeDamage(damage);
}

EnemyController* BaseTower::FindTarget() {
    currentTarget = enemyInSight.empty() ? EnemyRef() : enemyInSight.front();
    return currentTarget.Get();
}

bool BaseTower::CheckType(ENEMY_TYPE type) const {
    return std::find(TYPE_FILTER.begin(), TYPE_FILTER.end(), type) != TYPE_FILTER.end();
}

void BaseTower::ApplyRangeRadius() {
    if (engine::Collider2D* trigger = range.Get()) trigger->SetRadius(rangeRadius);
}

void BaseTower::OnEnemyEnter(engine::GameObject* other) {
    if (!canAttack || !other || other->tag != Constant::Tag::Enemy) return;
    EnemyController* enemy = other->GetComponent<EnemyController>();
    if (enemy && CheckType(enemy->MY_TYPE)) enemyInSight.emplace_back(enemy);
}

void BaseTower::OnEnemyExit(engine::ObjectRef other) {
    if (!canAttack) return;
    // A destroyed object can no longer show its tag; its handle still matches its entry.
    if (engine::GameObject* obj = other.Get(); obj && obj->tag != Constant::Tag::Enemy) return;
    if (currentTarget.Object() == other) currentTarget.Reset();
    std::erase_if(enemyInSight, [other](const EnemyRef& e) { return e.Object() == other; });
}

void BaseTower::RefreshTarget() {
    const EnemyController* target = currentTarget.Get();
    if (!target || target->animationState == EnemyController::AnimationState::Die ||
        !target->go().activeInHierarchy()) {
        FindTarget();
    }
}

void BaseTower::AttackWhenReady() {
    if (!isReady || !currentTarget) return;
    Attack();
    isReady = false;
    Invoke("ReadyToAttack", reloadTime);
}

void BaseTower::Update() {
    if (!IsLive()) return;
    RefreshTarget();
    AttackWhenReady();
}

void BaseTower::OnDisable() {
    // A tower out of play never attacks; its reload and the kinds' timers go with it (the engine
    // drops them too), and whoever is in sight now is forgotten.
    canAttack = false;
    // A web riding on it goes back to its pool with it; the tower comes back unwebbed.
    isDisable = false;
    CancelInvoke();
    currentTarget.Reset();
    enemyInSight.clear();
}

void BaseTower::RemapReferences(engine::RefRemapper& remap) {
    remap(range);
    remap(myAnimator);
    remap(currentTarget);
}

}  // namespace Unit::Tower
