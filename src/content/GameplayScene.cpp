#include "content/GameplayScene.h"

#include "ads/ManagerAdsInGame.h"
#include "battle/BattleEvents.h"
#include "battle/CameraController.h"
#include "battle/CameraMultiResolution.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "battle/PrepareObject.h"
#include "content/BulletTemplates.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "content/HudBuilder.h"
#include "content/ItemTemplates.h"
#include "content/MapLayout.h"
#include "content/MapTemplates.h"
#include "content/SceneSounds.h"
#include "content/TowerMenuBuilder.h"
#include "content/TowerTemplates.h"
#include "content/UnitTemplates.h"
#include "content/WarmUpSizes.h"
#include "data/GameData.h"
#include "data/ReadMapData.h"
#include "effects/BulletSpawner.h"
#include "effects/ExplosionSpawner.h"
#include "effects/ItemSpawner.h"
#include "effects/StatusSpawner.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"
#include "screens/ChangeSceneEffect.h"
#include "towers/TowerSpawner.h"

namespace content {
namespace {

using engine::GameObject;
using engine::World;

template <typename T>
void AddTemplate(std::vector<engine::Ref<T>>& list, const std::string& path) {
    if (GameObject* t = engine::Templates::TryGet(path)) {
        if (T* c = t->GetComponent<T>()) list.emplace_back(c);
    }
}

CameraController* BuildCamera() {
    GameObject* cam = World::Get().CreateObject("Main Camera");
    cam->localPosition = {0, 0, CameraController::kCameraZ};
    cam->AddComponent<engine::Camera>()->orthographicSize = CameraController::kMaxSize;
    // Adapts the size before the controller's limits read it.
    cam->AddComponent<CameraMultiResolution>();
    auto* controller = cam->AddComponent<CameraController>();
    // The map is made when the battle manager starts, after the camera; its edges come from its file.
    try {
        MapLayout layout = LoadMapLayout(Data::GameData::Instance().MapId);
        controller->leftBound = layout.left;
        controller->rightBound = layout.right;
        controller->bottomBound = layout.bottom;
        controller->topBound = layout.top;
    } catch (const std::exception& e) {
        engine::Log::Errorf("map {}: {}", MapFileName(Data::GameData::Instance().MapId), e.what());
    }
    return controller;
}

// The pools above the battle, each with the templates it warms up, then the warm-up itself. The
// battle finds the pools (FieldPool) in the scene; the curtain opens when the field is ready.
void BuildWarmUp(Unit::Item::ItemSpawner& items) {
    World& w = World::Get();
    auto* towers = w.CreateObject("TowerSpawner")->AddComponent<Unit::Tower::TowerSpawner>();
    for (int kind = 0; kind < kRegularTowerKinds; ++kind) {
        for (const Data::TowerInfo& t : TowerLine(kind))
            AddTemplate(towers->warmUpTemplates, Constant::PrefabPath::Tower(t.id, t.level, t.branch));
    }
    for (int i = 0; i < kMainTowers; ++i) {
        const Data::TowerInfo t = MainTowerIdentity(i);
        AddTemplate(towers->warmUpTemplates, Constant::PrefabPath::Tower(t.id, t.level, t.branch));
    }
    auto* bullets = w.CreateObject("BulletSpawner")->AddComponent<Unit::Bullet::BulletSpawner>();
    AddBulletWarmUp(*bullets);
    auto* explosions = w.CreateObject("ExplosionSpawner")->AddComponent<Unit::Explosion::ExplosionSpawner>();
    auto* statuses = w.CreateObject("StatusSpawner")->AddComponent<Unit::Status::StatusSpawner>();
    AddEffectWarmUp(*explosions, *statuses);
    SizeWarmUps(FullestField(), *bullets, *explosions, *statuses);
    for (int id = 0; id < kItemKinds; ++id)
        AddTemplate(items.warmUpTemplates, Constant::PrefabPath::Item(id));
    auto* prepare = w.CreateObject("PrepareObject")->AddComponent<Gameplay::PrepareObject>();
    for (int id = 0; id < kEnemyKinds; ++id)
        AddTemplate(prepare->AllEnemy, Constant::PrefabPath::Enemy(id));
    Gameplay::BattleEvents::Get().fieldReady.AddListener([] { ChangeSceneEffect::Instance()->OpenCloud(); },
                                                         prepare);
    ListenForItemChanges(*prepare);
}

// Scene objects wake and start in the order they are made: the HUD exists before anything shows
// on it, the battle manager is subscribed before the mission reader reads, and the pools exist
// before the warm-up fills them.
void BuildGameplay() {
    World& w = World::Get();
    SetCollisionLayers();  // the contact table belongs to the world, so every build sets it
    CameraController* camera = BuildCamera();
    BuildBattlePopups(*BuildBattleHud(), camera);
    BuildTowerMenu();  // the radial menu and its board, over the HUD and under the popups
    w.CreateObject("GameplayManager")->AddComponent<Gameplay::GameplayManager>();
    w.CreateObject("EnemySpawner")->AddComponent<Unit::Enemy::EnemySpawner>();
    auto* items = w.CreateObject("ItemSpawner")->AddComponent<Unit::Item::ItemSpawner>();
    BuildWarmUp(*items);
    w.CreateObject("ReadMapData")->AddComponent<Data::ReadMapData>();
    MakeBattleSoundPlayers();
    MakeSceneMusic(BattleMusic(Data::GameData::Instance().MapId));
}

}  // namespace

void RegisterGameplayScene() {
    RegisterMapTemplates();
    RegisterEffectTemplates();
    RegisterItemTemplates();
    World::Get().RegisterScene(std::string(Constant::SceneName::Gameplay), BuildGameplay);
}

}  // namespace content
