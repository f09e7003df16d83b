#pragma once
#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/TowerTemplates.h"
#include "content/UnitTemplates.h"
#include "data/GameData.h"
#include "engine/AnimationController.h"
#include "engine/Collider2D.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"
#include "towers/BaseTower.h"
#include "towers/TowerSpawner.h"

namespace cktest {

// A small battle field for the tower and projectile tests: the battle's contact table, the unit
// and projectile templates, archer animations whose release comes 0.2 s into the shot, and
// enemies and towers placed by hand. Enemies stand still unless a test moves them.
class TowerField : public testing_support::EngineTest {
protected:
    using EnemyController = Unit::Enemy::EnemyController;
    using ENEMY_TYPE = EnemyController::ENEMY_TYPE;
    using BaseTower = Unit::Tower::BaseTower;

    static constexpr float kReleaseTime = 0.2f;

    void SetUp() override {
        EngineTest::SetUp();
        Data::GameData::ResetInstance();
        engine::AnimationController::ClearCache();
        content::RegisterUnitTemplates();
        content::RegisterBulletTemplates();
        content::SetCollisionLayers();
        for (int row = 0; row < 7; ++row) {
            const Data::TowerInfo identity = content::TowerLine(0)[static_cast<size_t>(row)];
            overlay.Write(std::string("Animations/") + content::ArcherController(identity) + ".json",
                          kArcherController);
        }
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AnimationController::ClearCache();
        Data::GameData::ResetInstance();
    }

    // A live enemy standing at `at`.
    EnemyController* Enemy(engine::Vec2 at, ENEMY_TYPE type = ENEMY_TYPE::NORMAL, float health = 100) {
        engine::GameObject* o = world().CreateObject("Enemy");
        auto* enemy = o->AddComponent<EnemyController>();
        enemy->MY_TYPE = type;
        enemy->totalHealthPoint = enemy->currentHealthPoint = health;
        engine::AddCircleCollider(o, 0.25f);
        o->SetPosition({at.x, at.y, 0});
        return enemy;
    }

    // A live tower of the base kind at `at`, wired as the content wires every tower.
    BaseTower* Tower(engine::Vec2 at, float radius, std::vector<ENEMY_TYPE> filter = {ENEMY_TYPE::NORMAL},
                     float damage = 10, float reload = 1) {
        engine::GameObject* templ = world().CreateTemplateObject("tower");
        auto* t = templ->AddComponent<BaseTower>();
        t->range = engine::AddCircleCollider(world().CreateTemplateObject("Range", templ), 1);
        content::DressTower(*t, {1, 0, 0});
        t->rangeRadius = radius;
        t->TYPE_FILTER = std::move(filter);
        t->damage = damage;
        t->reloadTime = reload;
        auto* tower = engine::Instantiate(templ)->GetComponent<BaseTower>();
        tower->go().SetPosition({at.x, at.y, 0});
        MakeLive(*tower);
        return tower;
    }

    // What a build point does when a build completes.
    static void MakeLive(BaseTower& tower) {
        tower.canAttack = true;
        tower.Init();
    }

    static Unit::Tower::TowerSpawner& Towers() { return *Unit::Tower::TowerSpawner::Instance(); }

    static bool InSight(const BaseTower& tower, const EnemyController* enemy) {
        for (const auto& e : tower.enemyInSight) {
            if (e.Get() == enemy) return true;
        }
        return false;
    }

    TempOverlay overlay;

private:
    static constexpr const char* kArcherController = R"({
      "default": "idle",
      "states": [
        {"name": "idle", "frames": ["idle"], "length": 1, "loop": true},
        {"name": "fire_down", "frames": ["down"], "length": 0.4, "next": "idle",
         "events": [{"time": 0.2, "call": "FireDown"}]},
        {"name": "fire_up", "frames": ["up"], "length": 0.4, "next": "idle",
         "events": [{"time": 0.2, "call": "FireUp"}]}
      ],
      "triggers": {"fire down": "fire_down", "fire up": "fire_up"}
    })";
};

}  // namespace cktest
