#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/EnemyController.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "data/GameData.h"
#include "engine/AnimationController.h"
#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Constant.h"
#include "progress/UserData.h"
#include "screens/gameplay/UIManager.h"
#include "support/EngineFixture.h"
#include "support/TempDataFolder.h"
#include "support/TempOverlay.h"

namespace battle_test {

using Unit::Enemy::EnemyController;
using Unit::Enemy::EnemySpawner;
using AnimState = EnemyController::AnimationState;

// A controller whose states are named after the triggers that lead to them, so a test can read
// which trigger fired last.
inline constexpr const char* kTestAnimation = R"({
  "default": "idle",
  "states": [
    {"name": "idle", "length": 1, "loop": true},
    {"name": "move_left", "length": 1, "loop": true},
    {"name": "move_up", "length": 1, "loop": true},
    {"name": "move_right", "length": 1, "loop": true},
    {"name": "move_down", "length": 1, "loop": true},
    {"name": "die_right", "length": 1},
    {"name": "die_left", "length": 1}
  ],
  "triggers": {"move_left": "move_left", "move_up": "move_up", "move_right": "move_right",
               "move_down": "move_down", "die_right": "die_right", "die_left": "die_left"}
})";

// Enemy kind values every tiny template starts with.
struct KindValues {
    float health = 100;
    float speed = 1;  // world units per second
    int gold = 5;
    int gemDrop = 2;
    int dropRate = 0;
};

// A tiny battle scene, headless and map-less: lines go into GameData directly, every enemy kind
// is a small template (body sprite with an animator, health bar fill), and the maps are empty
// objects tagged "map". The player's data goes to a temporary folder.
class BattleTest : public testing_support::EngineTest {
protected:
    cktest::TempDataFolder dataFolder;
    cktest::TempOverlay overlay;
    KindValues kind;
    Gameplay::UIManager* hud = nullptr;
    engine::GameObject* startButton = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Data::GameData::ResetInstance();
        Data::UserData::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        engine::AnimationController::ClearCache();
        engine::Random::Seed(7);
        overlay.Write("Animations/test_enemy.json", kTestAnimation);
        for (int id = 0; id < EnemySpawner::kKinds; ++id) {
            engine::Templates::Register(Constant::PrefabPath::Enemy(id),
                                        [this, id](std::string_view) { return BuildEnemy(id); });
        }
        for (int id = 0; id < 20; ++id) {
            engine::Templates::Register(Constant::PrefabPath::Map(id), [id](std::string_view) {
                engine::GameObject* map =
                    engine::World::Get().CreateTemplateObject("map_" + std::to_string(id));
                map->tag = "map";
                return map;
            });
        }
        hud = world().CreateObject("UIManager")->AddComponent<Gameplay::UIManager>();
        startButton = world().CreateObject("ButtonStartWave");
        hud->buttonStartWave = startButton->Ref();
    }
    void TearDown() override {
        ApplicationEvent::ClearAllListeners();
        engine::AnimationController::ClearCache();
        EngineTest::TearDown();
        Data::GameData::ResetInstance();
        Data::UserData::ResetInstance();
    }

    engine::GameObject* BuildEnemy(int id) {
        engine::GameObject* root = world().CreateTemplateObject("enemy_" + std::to_string(id));
        engine::GameObject* body = world().CreateTemplateObject("Body", root);
        auto* e = root->AddComponent<EnemyController>();
        e->id = id;
        e->totalHealthPoint = kind.health;
        e->originSpeed = kind.speed;
        e->goldBonus = kind.gold;
        e->gemDrop = kind.gemDrop;
        e->dropRate = kind.dropRate;
        e->myRenderer = body->AddComponent<engine::SpriteRenderer>();
        e->animator = body->AddComponent<engine::Animator>("test_enemy");
        engine::GameObject* bar = world().CreateTemplateObject("HealthBar", root);
        e->healthBarObject = bar->Ref();
        e->healthBar = world().CreateTemplateObject("Fill", bar)->AddComponent<engine::ui::Image>();
        engine::GameObject* gem = world().CreateTemplateObject("GemText", root);
        gem->AddComponent<engine::ui::RectTransform>()->anchoredPosition = {0, 10};
        e->gemText = gem->AddComponent<engine::ui::Text>();
        return root;
    }

    static Data::GameData& Game() { return Data::GameData::Instance(); }

    // One straight line from (0, 0) to the right, `length` long, with a node every unit.
    static void StraightLine(float length) {
        std::vector<engine::Vec3> nodes;
        for (float x = 0; x <= length + 1e-4f; x += 1)
            nodes.push_back({x, 0, 0});
        Game().InsertLinePoint(0, nodes);
        Game().NumberOfLine = 1;
    }

    struct Entry {
        int wave, time, id;
    };
    // A mission as the reader would leave it: 100 gold, 20 health, the stars at 18 and 10.
    static void Mission(const std::vector<Entry>& entries, int show = 5000, int autoStart = 30000) {
        Data::GameData& g = Game();
        g.SetOriginGold(100);
        g.SetTotalHealth(20);
        g.TimeShowButtonNextWave = show;
        g.TimeAutoNextWave = autoStart;
        g.rate3Star = 18;
        g.rate2Star = 10;
        std::vector<int> count;
        for (const Entry& e : entries) {
            if (static_cast<size_t>(e.wave) >= count.size()) count.resize(static_cast<size_t>(e.wave) + 1, 0);
            g.SetEnemyStartInfo(e.wave, count[static_cast<size_t>(e.wave)]++, e.time, e.id, 0);
        }
        g.ResetMission();
    }

    Gameplay::GameplayManager* MakeManager() {
        auto* m = world().CreateObject("GameplayManager")->AddComponent<Gameplay::GameplayManager>();
        Tick();  // its start-up
        return m;
    }

    static std::vector<EnemyController*> ActiveEnemies() {
        std::vector<EnemyController*> out;
        engine::World::Get().FindObjectsOfType(out);
        return out;
    }

    // An enemy of `id` walking its line, as a spawn hands it out.
    static EnemyController* Spawn(int id = 0) {
        EnemyController* e = EnemySpawner::Instance()->GetEnemy(id);
        e->Init();
        return e;
    }
};

}  // namespace battle_test
