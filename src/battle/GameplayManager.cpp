#include "battle/GameplayManager.h"

#include <vector>

#include "ads/ManagerAdsInGame.h"
#include "audio/BGMController.h"
#include "battle/BattleEvents.h"
#include "battle/EnemyController.h"
#include "battle/EnemySpawner.h"
#include "battle/FieldPool.h"
#include "battle/MapController.h"
#include "data/GameData.h"
#include "data/ReadError.h"
#include "data/ReadMapData.h"
#include "data/UnitParameterManager.h"
#include "engine/Device.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Constant.h"
#include "progress/UserData.h"
#include "progress/UserDataManager.h"

namespace Gameplay {
namespace {

using Data::GameData;
using Data::MissionState;

// The path guides of whichever map started last.
void ShowGuides(bool show) {
    if (MapController* map = MapController::Instance()) map->TurnDirector(show);
}

void ShowInterstitialAds() {
    if (ManagerAdsInGame* ads = ManagerAdsInGame::controls.Get()) ads->ShowInterstitialAds();
}

}  // namespace

const char* GameplayManager::OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Victory:
            return "victory";
        case Outcome::Defeat:
            return "defeat";
        case Outcome::None:
            break;
    }
    return nullptr;
}

void GameplayManager::Awake() {
    // Made here rather than at the first frame, so the mission reader can never read before it.
    ApplicationEvent::ReadData::ReadMissionDataDone.AddListener([this] { OnReadMissionDataDone(); }, this);
}

void GameplayManager::Start() {
    GetMap(GameData::Instance().MapId, false);
    BattleEvents::Get().itemsChanged.Invoke();
}

void GameplayManager::Update() {
    UpdateVictory();
}

void GameplayManager::GetMap(int id, bool asChild) {
    engine::GameObject* map =
        engine::InstantiatePath(Constant::PrefabPath::Map(id), asChild ? &go() : nullptr);
    if (!map) return;
    map->tag = kMapTag;
    map->SetPosition({0, 0, 0});
}

void GameplayManager::OnReadMissionDataDone() {
    GameData& g = GameData::Instance();
    BattleEvents::Get().missionShown.Invoke();
    g.ResetMission();
    // The tables' manager lives for the whole run; a scene without one has no main towers to read.
    if (Data::UnitParameterManager* params = Data::UnitParameterManager::Existing())
        params->ReadMainTowerData();
}

void GameplayManager::StartWave() {
    if (!isReadyToStartWave) return;
    ShowGuides(false);
    GameData& g = GameData::Instance();
    g.SetCurrentWave(g.CurrentWave + 1);
    if (const auto* entries = g.GetListEnemyStartInfoByWave(g.CurrentWave)) {
        // All of a wave's routines start now; each waits its own time from here. The flag goes to
        // the last listed entry, whatever its time.
        for (size_t k = 0; k < entries->size(); ++k) {
            const Data::EnemyStartInfo& e = (*entries)[k];
            engine::Routines().Run(
                IESpawnEnemy(e.id, static_cast<float>(e.time) / 1000.0f, k + 1 == entries->size()),
                engine::Segment::Update, kWaveTag, &go());
        }
    }
    SetStartButtonShown(false);
    isReadyToStartWave = false;
    CancelInvoke("DecreaseGoldBonus");
    ApplicationEvent::BattleSound::WaveStart.Invoke();
}

engine::Routine GameplayManager::IESpawnEnemy(int id, float delayTime, bool isLastEnemyInWave) {
    co_await engine::WaitSeconds{delayTime};
    if (Unit::Enemy::EnemyController* enemy = Unit::Enemy::EnemySpawner::Instance()->GetEnemy(id))
        enemy->Init();
    if (!isLastEnemyInWave) co_return;
    const GameData& g = GameData::Instance();
    if (g.TotalWave == g.CurrentWave + 1) {
        isLastEnemyActived = true;
    } else {
        OnLastEnemyInWave();
    }
}

void GameplayManager::OnLastEnemyInWave() {
    const float delay = static_cast<float>(GameData::Instance().TimeShowButtonNextWave) / 1000.0f;
    engine::Routines().Run(IEShowButtonStartWave(delay), engine::Segment::Update, kWaveTag, &go());
}

engine::Routine GameplayManager::IEShowButtonStartWave(float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    ShowButtonStartWave();
}

void GameplayManager::ShowButtonStartWave() {
    const GameData& g = GameData::Instance();
    SetStartButtonShown(true);
    const float delay = static_cast<float>(g.TimeAutoNextWave - g.TimeShowButtonNextWave) / 1000.0f;
    earlyGoldBonus = static_cast<int32_t>(delay);  // toward zero
    InvokeRepeating("DecreaseGoldBonus", 1.0f, 1.0f);
    engine::Routines().Run(IEStartWave(delay), engine::Segment::Update, kWaveTag, &go());
    isReadyToStartWave = true;
}

engine::Routine GameplayManager::IEStartWave(float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    StartWave();
}

void GameplayManager::DecreaseGoldBonus() {
    if (earlyGoldBonus > 0) earlyGoldBonus -= 1;
}

void GameplayManager::SetStartButtonShown(bool shown) {
    startButtonShown_ = shown;
    BattleEvents::Get().startButtonChanged.Invoke();
}

void GameplayManager::UpdateVictory() {
    GameData& g = GameData::Instance();
    if (isLastEnemyActived && g.NumberOfEnemyActive <= 0 && !g.IsGameOver) {
        OnVictory();
        g.IsGameOver = true;
    }
}

void GameplayManager::OnEnemyCompletedMission() {
    GameData& g = GameData::Instance();
    g.SetCurrentHealth(g.CurrentHealth() - 1);
    if (g.CurrentHealth() == 0 && !g.IsGameOver) {
        OnDefeat();
        g.IsGameOver = true;
    }
    engine::Device::Vibrate();
    ApplicationEvent::BattleSound::Arrive.Invoke();
}

void GameplayManager::OnVictory() {
    const GameData& g = GameData::Instance();
    Data::UserData& user = Data::UserData::Instance();
    const int health = g.CurrentHealth();
    starRate = health >= g.rate3Star ? 3 : health >= g.rate2Star ? 2 : 1;
    // The gems, the stars and the next mission are saved as one change.
    user.RecordVictory(g.MapId, static_cast<MissionState>(starRate), gemEarned);
    outcome_ = Outcome::Victory;
    engine::Time::speed = 1;  // a fast-forward holds for one run only
    BattleEvents::Get().victory.Invoke();
    ApplicationEvent::BackgroundMusic::Stop.Invoke();
    ShowInterstitialAds();
}

void GameplayManager::OnDefeat() {
    engine::Time::timeScale = 0;
    engine::Time::speed = 1;  // a fast-forward holds for one run only
    Data::UserData& user = Data::UserData::Instance();
    user.AddGems(gemEarned);  // gems collected before the defeat still count
    outcome_ = Outcome::Defeat;
    BattleEvents::Get().defeat.Invoke();
    ApplicationEvent::BackgroundMusic::Stop.Invoke();
    ShowInterstitialAds();
}

void GameplayManager::RestartMission() {
    engine::Routines().Kill(kWaveTag);
    isReadyToStartWave = true;
    isLastEnemyActived = false;
    startButtonShown_ = true;  // the HUD's reset brings the button back
    BattleEvents::Get().attemptReset.Invoke();
    // Slow segment: real time, so a restart works while the field is frozen after a defeat.
    engine::Routines().Run(PushObjects(), engine::Segment::SlowUpdate, {}, &go());
    engine::Routines().Run(OpenCloud(), engine::Segment::SlowUpdate, {}, &go());
}

void GameplayManager::NextMission() {
    // The old mission's pending spawns and automatic start must not fire into the new one.
    engine::Routines().Kill(kWaveTag);
    GameData& g = GameData::Instance();
    g.ClearListEnemy();
    isLastEnemyActived = false;
    g.MapId += 1;
    engine::Routines().Run(HandleNewMap(), engine::Segment::SlowUpdate, {}, &go());
    try {
        Data::ReadMapData::ReadMapByID(g.MapId);
    } catch (const Data::ReadError&) {
        return;  // logged by the reader; the mission stays unprepared
    }
    isReadyToStartWave = true;
    isLastEnemyActived = false;
    startButtonShown_ = true;  // the HUD's reset brings the button back
    BattleEvents::Get().attemptReset.Invoke();
    engine::Routines().Run(PushObjects(), engine::Segment::SlowUpdate, {}, &go());
    engine::Routines().Run(OpenCloud(), engine::Segment::SlowUpdate, {}, &go());
}

void GameplayManager::LoadWorldMap() {
    engine::World::Get().LoadScene(Constant::SceneName::WorldMap);
}

engine::Routine GameplayManager::HandleNewMap() {
    if (engine::GameObject* old = engine::World::Get().FindWithTag(kMapTag)) engine::Destroy(old);
    GetMap(GameData::Instance().MapId, true);
    co_await engine::WaitSeconds{0};
}

engine::Routine GameplayManager::PushObjects() {
    engine::Routines().Kill(kBuildTag);
    for (FieldPool* pool : FieldPool::InScene(FieldPoolKind::Towers, FieldPoolKind::Towers))
        pool->ClearField();
    std::vector<Unit::Enemy::EnemyController*> enemies;
    engine::World::Get().FindObjectsOfType(enemies);
    if (!enemies.empty()) {
        Unit::Enemy::EnemySpawner* spawner = Unit::Enemy::EnemySpawner::Instance();
        for (Unit::Enemy::EnemyController* e : enemies)
            spawner->PushEnemy(e);
    }
    for (FieldPool* pool : FieldPool::InScene(FieldPoolKind::Projectiles, FieldPoolKind::Statuses))
        pool->ClearField();
    BattleEvents::Get().itemsChanged.Invoke();
    // The new attempt has its music again once the end board's fade has run.
    if (BGMController* music = BGMController::Current()) music->PlayAgain();
    gemEarned = 0;
    earlyGoldBonus = 0;
    outcome_ = Outcome::None;
    engine::Time::timeScale = 1;
    engine::Time::speed = 1;
    GameData::Instance().ResetMission();
    co_await engine::WaitSeconds{0};
}

engine::Routine GameplayManager::OpenCloud() {
    // The clearing above has run by the time this resumes, on the next slow pass.
    co_await engine::WaitSeconds{0};
    BattleEvents::Get().fieldReady.Invoke();
    co_await engine::WaitSeconds{1};
    ShowGuides(true);
}

}  // namespace Gameplay
