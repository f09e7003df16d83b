#pragma once
#include "effects/BaseBullet.h"
#include "effects/IPhoenixNest.h"
#include "engine/Handle.h"
#include "towers/MainTower.h"

namespace Unit::Bullet {
class Phoenix;
}
namespace Unit::Tower {

// Main tower 0: straight bolts at its target, and a phoenix perched above it that on the skill's
// cooldown swoops through the enemies in sight and sets them on fire. The menu's one switch keeps
// the bird on its perch or lets it strike by itself.
class RaTower : public engine::ComponentT<RaTower, MainTower>, public Unit::Bullet::IPhoenixNest {
    CK_METHODS(RaTower, MainTower, CK_METHOD(RaTower, ReadyToUseSkill))

public:
    CK_CLASS_NAME(RaTower);

    engine::Ref<Unit::Bullet::Phoenix> myBullet;      // the bird, a child of the tower
    engine::Ref<Unit::Bullet::BaseBullet> myBullet2;  // the ordinary bolt; only its pool id is used
    engine::ObjectRef watchPoint;                     // the perch
    engine::ObjectRef firePoint;                      // where the bolts leave
    float timeBurn = 0;                               // seconds
    float dps = 0;                                    // burn damage per second
    float skillCooldown = 0;                          // seconds between strikes
    bool canUseSkill = false;
    bool autoCast = false;

    void Init() override;
    void Attack() override;
    void UseSkill();
    void ReadyToUseSkill() { canUseSkill = true; }

    void ShowOption(TowerOption& t) override;
    void OnSelectOption(int id) override;
    void OnMakeAction(int id) override;
    int AutoCastState() const override { return autoCast ? 1 : 0; }
    int SkillReadyState() const override { return canUseSkill ? 1 : 0; }

    size_t EnemiesInSight() const override { return enemyInSight.size(); }
    Unit::Enemy::EnemyController* EnemyInSight(size_t i) const override {
        return i < enemyInSight.size() ? enemyInSight[i].Get() : nullptr;
    }
    engine::Vec3 FirePosition() const override;
    engine::Vec3 PerchPosition() const override;
    float BurnDamagePerSecond() const override { return dps; }
    float BurnSeconds() const override { return timeBurn; }

    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

    // A main tower's row is its mission's; identity and names come from the table's first row.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        ReadSharedColumns(table, row, 0, false);
        timeBurn = CSVReader::Scaled(table, row, "time_burn", 1000);
        damage = CSVReader::Float(table, row, "damage");
        dps = CSVReader::Float(table, row, "dam_per_sec");
        skillCooldown = CSVReader::Float(table, row, "cooldown");
        reloadTime = CSVReader::Scaled(table, row, "reload", 1000);
        Init();
    }
};

}  // namespace Unit::Tower
