#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "foundation/SceneSingleton.h"

namespace Gameplay {

// Runs one mission in the battle scene: prepares it once its file has been read, starts waves
// (on the player's tap or by itself after a delay), spawns each wave on its schedule, counts
// health down on arrivals and decides the end: defeat at 0 health, victory once the last enemy of
// the last wave has been spawned and the field is empty. Also restarts the mission and moves on to
// the next one inside the same scene.
//
// The battle scene creates this manager before its mission reader (ReadMapData), so that the
// reading finds it subscribed; the subscription is made when the manager is created, so even a
// different order cannot miss it. It clears the pools above it through
// FieldPool and tells the curtain and the item bar through BattleEvents.
class GameplayManager : public engine::ComponentT<GameplayManager>, public SceneSingleton<GameplayManager> {
    CK_METHODS(GameplayManager, engine::Component, CK_METHOD(GameplayManager, DecreaseGoldBonus))

public:
    CK_CLASS_NAME(GameplayManager);

    // Routine tags: every pending wave activity (spawns, the next-wave button, the automatic
    // start), and the build points' construction.
    static constexpr const char* kWaveTag = "IESpawnEnemy";
    static constexpr const char* kBuildTag = "tpc";
    static constexpr const char* kMapTag = "map";
    static constexpr int kLastMissionId = 19;

    enum class Outcome { None, Victory, Defeat };

private:
    int32_t starRate = 0;

public:
    int32_t gemEarned = 0;  // gems collected in this mission; enemies add to it

private:
    bool isReadyToStartWave = true;
    bool isLastEnemyActived = false;

public:
    int32_t earlyGoldBonus = 0;  // gold for starting the next wave now; the start button adds it

    // Starts the next wave if a start is allowed now; a double tap starts one wave.
    void StartWave();
    // An enemy reached the end of its line: one health less.
    void OnEnemyCompletedMission();
    // The last listed enemy of a non-final wave has spawned: the button comes after a delay.
    void OnLastEnemyInWave();
    void RestartMission();
    void NextMission();
    void LoadWorldMap();

    // For the HUD, the state dump and tests.
    int StarRate() const { return starRate; }
    bool IsReadyToStartWave() const { return isReadyToStartWave; }
    bool IsLastEnemyActived() const { return isLastEnemyActived; }
    Outcome GetOutcome() const { return outcome_; }
    static const char* OutcomeName(Outcome o);
    bool IsStartButtonShown() const { return startButtonShown_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void GetMap(int id, bool asChild);
    void OnReadMissionDataDone();
    void UpdateVictory();
    void OnVictory();
    void OnDefeat();
    void ShowButtonStartWave();
    void DecreaseGoldBonus();
    void SetStartButtonShown(bool shown);
    engine::Routine IESpawnEnemy(int id, float delayTime, bool isLastEnemyInWave);
    engine::Routine IEStartWave(float delayTime);
    engine::Routine IEShowButtonStartWave(float delayTime);
    engine::Routine PushObjects();
    engine::Routine HandleNewMap();
    engine::Routine OpenCloud();

    Outcome outcome_ = Outcome::None;
    bool startButtonShown_ = true;
};

}  // namespace Gameplay
