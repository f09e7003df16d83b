#pragma once
#include <array>
#include <cstdint>

#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/LineRenderer.h"
#include "engine/Routine.h"
#include "towers/MainTower.h"

namespace Unit::Bullet {
class ElipseBullet;
}
namespace Unit::Tower {

// Main tower 2: strikes its target with a bolt that grows a jagged segment at a time from one of
// three fire points, and on its cooldown releases a ring of sparks (the discharge). The menu's
// one switch holds the discharge back or lets it go by itself.
class ThunderTower : public engine::ComponentT<ThunderTower, MainTower> {
    CK_METHODS(ThunderTower, MainTower, CK_METHOD(ThunderTower, ReadyToUseSkill))

public:
    CK_CLASS_NAME(ThunderTower);

    static constexpr float kStepSeconds = 0.02f;    // between two points of the bolt
    static constexpr float kStrikeSeconds = 0.01f;  // the whole bolt stays this long

    std::array<engine::ObjectRef, 3> firePoints;  // bolt origins: left, low right, top
    std::array<engine::ObjectRef, 3> glows;       // lit while their fire point strikes
    int32_t numOfStep = 0;                        // points of the bolt line, both ends included
    float skillDamage = 0;
    float skillCooldown = 0;  // seconds between discharges
    engine::Ref<engine::LineRenderer> myLighting;
    engine::Ref<engine::AudioSource> boltSound;       // the bolt's own crack, once per bolt
    engine::Ref<engine::AudioSource> dischargeSound;  // the discharge's, once for the whole ring
    // The flash at the struck enemy (explosion pool id).
    int32_t flashId = -1;

protected:
    bool attacking = false;

public:
    engine::Ref<Unit::Bullet::ElipseBullet> myBullet;  // the discharge, a child of the tower

    void Init() override;
    void Attack() override;
    void UseSkill();
    void ReadyToUseSkill() { canUseSkill = true; }

    void ShowOption(TowerOption& t) override;
    void OnSelectOption(int id) override;
    void OnMakeAction(int id) override;
    int AutoCastState() const override { return autoCast ? 1 : 0; }
    int SkillReadyState() const override { return canUseSkill ? 1 : 0; }

    // Which fire point a bolt leaves from for a target at `degrees` from the tower.
    static int FirePointFor(float degrees);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void RemapReferences(engine::RefRemapper& remap) override;

    // A main tower's row is its mission's; identity and names come from the table's first row.
    void ReadRow(const Data::CSVTable& table, size_t row) override {
        using Data::CSVReader;
        ReadSharedColumns(table, row, 0, false);
        damage = CSVReader::Float(table, row, "damage");
        reloadTime = CSVReader::Scaled(table, row, "reload", 1000);
        skillDamage = CSVReader::Float(table, row, "aoe_damage");
        skillCooldown = CSVReader::Float(table, row, "cooldown");
        Init();
    }

private:
    static engine::Routine CreateLighting(engine::Ref<ThunderTower> tower,
                                          engine::Ref<Unit::Enemy::EnemyController> enemy, int i);
    void EndBolt(int i);
    // The flash where a bolt strikes.
    void Flash(engine::Vec3 at) const;

    bool autoCast = false;
    bool canUseSkill = false;
    engine::RoutineId bolt_{};
};

}  // namespace Unit::Tower
