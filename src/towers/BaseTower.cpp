#include "towers/BaseTower.h"

#include <algorithm>

#include "battle/DamageLedger.h"
#include "engine/GameObject.h"
#include "foundation/Constant.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void BaseTower::Awake() {
    // Room for a crowded range, so entering enemies never allocate during a wave.
    enemyInSight.reserve(kSightReserve);
    // And for a web thrown over it.
    go().ReserveChildren(1);
}

void BaseTower::Init() {
    isReady = true;
    ApplyRangeRadius();
    currentTarget.Reset();
    enemyInSight.clear();
}

void BaseTower::Attack() {
    if (EnemyController* target = currentTarget.Get()) {
        Gameplay::DamageLedger::Scope source(Gameplay::DamageLedger::TowerGroup(level), id);
        target->TakeDamage(damage);
    }
}

EnemyController* BaseTower::FindTarget() {
    currentTarget = enemyInSight.empty() ? EnemyRef() : enemyInSight.front();
    return currentTarget.Get();
}

bool BaseTower::CheckType(ENEMY_TYPE type) const {
    return std::find(TYPE_FILTER.begin(), TYPE_FILTER.end(), type) != TYPE_FILTER.end();
}

void BaseTower::ReadSharedColumns(const Data::CSVTable& table, size_t row, size_t identityRow, bool regular) {
    using Data::CSVReader;
    rangeRadius = CSVReader::Scaled(table, row, "range", 100);
    id = CSVReader::Int(table, identityRow, "id");
    level = CSVReader::Int(table, identityRow, "level");
    branch = CSVReader::Int(table, identityRow, "branch");
    myName = CSVReader::Text(table, identityRow, "name");
    description = CSVReader::Text(table, identityRow, "description");
    if (regular) {
        reloadTime = CSVReader::Scaled(table, row, "reload", 1000);
        damage = CSVReader::Float(table, row, "damage");
    }
    cost = CSVReader::Int(table, row, "price");
    if (regular) sellCost = CSVReader::Int(table, row, "sell_price");
    if (CSVReader::Int(table, identityRow, "attack_air") != 0)
        TYPE_FILTER = {ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY};
    else
        TYPE_FILTER = {ENEMY_TYPE::NORMAL};
}

void BaseTower::ReadRow(const Data::CSVTable& table, size_t row) {
    ReadSharedColumns(table, row, row, true);
    Init();
}

bool BaseTower::TakeUpgrade(Data::UnitUpgrade what, int percent) {
    switch (what) {
        case Data::UnitUpgrade::Damage:
            damage = damage * (static_cast<float>(percent) + 100.0f) / 100.0f;
            return true;
        case Data::UnitUpgrade::Range:
            rangeRadius = rangeRadius * (static_cast<float>(percent) + 100.0f) / 100.0f;
            ApplyRangeRadius();
            return true;
        case Data::UnitUpgrade::AttackSpeed:
            reloadTime = reloadTime * (100.0f - static_cast<float>(percent)) / 100.0f;
            return true;
        default:
            return false;
    }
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
