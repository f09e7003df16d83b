#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "battle/WebTarget.h"
#include "effects/DamageSource.h"
#include "engine/Animator.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RefRemapper.h"

namespace Unit::Tower {

// Base of every tower, regular or main: identity, the values the tower tables write into its
// template, the enemies inside its range and the rule that picks one of them, and the reload
// cycle that calls the kind's attack. Kinds replace Attack and, where they must, the cycle.
// `isDisable` (held by a web) and the table row reading come from WebTarget.
class BaseTower : public engine::ComponentT<BaseTower, Unit::Enemy::WebTarget>,
                  public Unit::Bullet::DamageSource {
    CK_METHODS(BaseTower, engine::Component, CK_METHOD(BaseTower, ReadyToAttack))

public:
    CK_CLASS_NAME(BaseTower);
    using ENEMY_TYPE = Unit::Enemy::EnemyController::ENEMY_TYPE;
    using EnemyRef = engine::Ref<Unit::Enemy::EnemyController>;
    static constexpr size_t kSightReserve = 128;

    int32_t id = 0;  // kind (regular) or main tower, 0-3
    std::string myName;
    std::string description;
    int32_t level = 0;   // 0-5
    int32_t branch = 0;  // 0-2

protected:
    bool isReady = false;

public:
    bool canAttack = false;  // live on a build point; never on templates, pooled or preview towers
    float reloadTime = 0;    // seconds
    float rangeRadius = 0;   // world units
    // The range trigger, on a child of the tower; its radius follows rangeRadius.
    engine::Ref<engine::Collider2D> range;
    float damage = 0;
    int32_t cost = 0;      // gold to build or upgrade to this identity
    int32_t sellCost = 0;  // gold paid back on selling
    engine::Ref<engine::Animator> myAnimator;
    std::vector<engine::Ref<BaseTower>> nextLevelTower;  // upgrade targets: other templates
    std::vector<EnemyRef> enemyInSight;                  // in order of entry
    EnemyRef currentTarget;
    std::vector<ENEMY_TYPE> TYPE_FILTER{ENEMY_TYPE::NORMAL};
    // [0] the build/upgrade button, [1] the same when gold is short.
    std::array<std::string, 2> icon;

    // Ready to attack, the range at rangeRadius, no target and nobody in sight. Every kind's
    // Init calls this first; the tables call it on templates.
    virtual void Init();
    // The base hits the target directly; every kind replaces it.
    virtual void Attack();

    // The earliest-entered enemy still in range becomes the target (none when the range is
    // empty); returned as well.
    Unit::Enemy::EnemyController* FindTarget();
    bool CheckType(ENEMY_TYPE type) const;
    // The reload has run out (the delayed call "ReadyToAttack").
    void ReadyToAttack() { isReady = true; }
    bool IsReady() const { return isReady; }

    // A projectile's hit: the tower's damage as it is now.
    float HitDamage() const override { return damage; }
    Gameplay::DamageLedger::Source LedgerSource() const override {
        return {Gameplay::DamageLedger::TowerGroup(level), id};
    }

    // Puts rangeRadius onto the range trigger (when the tower has one).
    void ApplyRangeRadius();

    // A regular tower's row: the shared columns, then Init; kinds add their own columns after.
    void ReadRow(const Data::CSVTable& table, size_t row) override;
    // Damage, range and attack speed suit every tower; kinds take their own upgrades on top.
    bool TakeUpgrade(Data::UnitUpgrade what, int percent) override;

    // What the range trigger reports.
    void OnEnemyEnter(engine::GameObject* other);
    void OnEnemyExit(engine::ObjectRef other);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    // Steps of the per-frame cycle, for kinds that replace it and keep them.
    // Live and not held by a web.
    bool IsLive() const { return canAttack && !isDisable; }
    // A target that is gone, dying or inactive is dropped and the head of the list taken.
    void RefreshTarget();
    // When the reload has run out and there is a target: attack and start the reload.
    void AttackWhenReady();

protected:
    // The columns every tower table has. A regular table gives them all from one row; a main-tower
    // table gives identity, names and filter from row 0 and has no reload, damage or sell price.
    void ReadSharedColumns(const Data::CSVTable& table, size_t row, size_t identityRow, bool regular);
};

}  // namespace Unit::Tower
