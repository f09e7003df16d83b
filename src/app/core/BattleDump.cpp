/*
 * Builds four JSON sections about the running battle and registers their builders with StateDump
 * by name. Each builder takes no arguments, reads live objects and singletons at the moment it is
 * called and keeps nothing between calls, so the figures are as fresh as the dump. A builder that
 * finds its system absent returns a null value; Mission has no such case and returns an object on
 * every call. Battle and Enemies hand their nested parts to ItemUseDump and StatusesOf.
 */
#include "app/core/BattleDump.h"

#include <vector>

#include "app/core/EffectDump.h"
#include "app/core/ItemUseDump.h"
#include "app/core/StateDump.h"
#include "battle/CameraController.h"
#include "battle/EnemyController.h"
#include "battle/GameplayManager.h"
#include "battle/WavePreview.h"
#include "data/GameData.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

Json Camera() {
    CameraController* cam = CameraController::Instance();
    return cam ? Json(CameraController::StateName(cam->cameraState)) : Json();
}

Json Mission() {
    const Data::GameData& g = Data::GameData::Instance();
    Json j;
    j["mapId"] = g.MapId;
    j["gold"] = g.Gold();
    j["health"] = g.CurrentHealth();
    j["totalHealth"] = g.TotalHealth();
    j["wave"] = g.CurrentWave;
    j["totalWave"] = g.TotalWave;
    j["enemiesActive"] = g.NumberOfEnemyActive;
    j["gameOver"] = g.IsGameOver;
    j["paused"] = g.IsGamePaused;
    return j;
}

Json Battle() {
    const auto* m = Gameplay::GameplayManager::Existing();
    if (!m) return {};
    Json j;
    j["gemEarned"] = m->gemEarned;
    j["earlyGoldBonus"] = m->earlyGoldBonus;
    j["readyToStartWave"] = m->IsReadyToStartWave();
    j["lastEnemySpawned"] = m->IsLastEnemyActived();
    const char* outcome = Gameplay::GameplayManager::OutcomeName(m->GetOutcome());
    // OutcomeName can give a null pointer, which must not reach the JSON string constructor; the
    // key then stays in the object with a null value.
    j["outcome"] = outcome ? Json(outcome) : Json();
    j["stars"] = m->StarRate();
    j["speed"] = engine::Time::speed;
    Gameplay::WavePreview next;
    next.Read();
    // Starting from an explicit array keeps "nextWave" as [] when the preview is empty; a default
    // Json would be written as null.
    Json kinds = Json::array();
    for (size_t i = 0; i < next.Size(); ++i)
        kinds.push_back({{"id", next[i].id}, {"count", next[i].count}});
    j["nextWave"] = std::move(kinds);
    j["itemUse"] = ItemUseDump();
    return j;
}

Json Enemies() {
    using Unit::Enemy::EnemyController;
    std::vector<EnemyController*> enemies;
    engine::World::Get().FindObjectsOfType(enemies);
    // An empty field reads as [] during a battle and as null outside one. Enemies found without a
    // manager are still listed.
    if (enemies.empty() && !Gameplay::GameplayManager::Existing()) return {};
    Json list = Json::array();
    for (const EnemyController* e : enemies) {
        const engine::Vec3 p = e->go().Position();
        Json j;
        j["id"] = e->id;
        j["health"] = e->currentHealthPoint;
        j["x"] = p.x;
        j["y"] = p.y;
        j["state"] = EnemyController::AnimationStateName(e->animationState);
        j["speed"] = e->speed;
        j["statuses"] = StatusesOf(*e);
        list.push_back(std::move(j));
    }
    return list;
}

}  // namespace

void RegisterBattleDump() {
    StateDump::Register("camera", Camera);
    StateDump::Register("mission", Mission);
    StateDump::Register("battle", Battle);
    StateDump::Register("enemies", Enemies);
}

}  // namespace app
