#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/EnemyStartInfo.h"
#include "data/TowerInfo.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "foundation/Singleton.h"

namespace Data {

// The running mission: settings and schedule from the mission file, the enemy lines of the map
// and the live values. Lives for the whole run, across scenes.
//
// Properties with a rule are a getter and a Set...; plain properties are public fields.
//
// The live values tell whoever shows them: writers only write (SetGold, SetCurrentHealth,
// SetCurrentWave, ResetMission) and the battle's HUD listens to the three events.
class GameData : public Singleton<GameData> {
public:
    // A map line: node positions in world space. Shared, so an enemy walking it keeps it alive
    // even if the map replaces its lines.
    using LinePoints = std::shared_ptr<const std::vector<engine::Vec3>>;

    GameData();

    std::vector<TowerInfo> listLock;  // variants that may not be built in this mission
    std::array<bool, 5> itemLock{};   // battle items locked in this mission
    int32_t rate3Star = 0;            // health at or above which a victory earns 3 stars
    int32_t rate2Star = 0;

    int32_t CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(int32_t value);  // clamped to 0 … TotalHealth
    int32_t TotalHealth() const { return totalHealth; }
    void SetTotalHealth(int32_t value);  // at least 0; current health follows
    int32_t OriginGold() const { return originGold; }
    void SetOriginGold(int32_t value);  // within 0 and Balance::kMaxGold; gold in hand follows
    int32_t Gold() const { return gold; }
    void SetGold(int32_t value);  // within 0 and Balance::kMaxGold

    int32_t MapId = 0;  // 0-based mission index
    int32_t TotalWave = 0;
    int32_t CurrentWave = -1;            // -1 before the first wave; SetCurrentWave tells the HUD
    int32_t TimeShowButtonNextWave = 0;  // milliseconds
    int32_t TimeAutoNextWave = 0;        // milliseconds
    float GameSpeed = 1;
    bool IsGamePaused = false;
    bool IsBuying = false;
    bool IsGameOver = false;
    int32_t NumberOfLine = 0;  // lines of the current map
    int32_t NumberOfEnemyActive = 0;

    // Inserts a line at `index`; later lines move one place back. Throws std::out_of_range for
    // an index beyond the end.
    void InsertLinePoint(int index, std::vector<engine::Vec3> listPoint);
    // The line at `index`; one at or beyond the end gives the last line (an empty line if none).
    LinePoints GetLinePoint(int index) const;
    // Inserts an entry at position `no` of `wave`'s schedule, opening the wave if it is the next
    // one. Throws std::out_of_range when the wave or the position is beyond the end.
    void SetEnemyStartInfo(int wave, int no, int time, int id, int gate);
    // The wave's schedule, or null when the wave was not read.
    const std::vector<EnemyStartInfo>* GetListEnemyStartInfoByWave(int wave) const;
    void SetCurrentWave(int32_t wave);
    // Live values back to the mission start; health, wave and gold are announced in that order.
    void ResetMission();
    void ClearListLinePoint();
    void ClearListEnemy();
    bool CheckTowerLock(int id, int level, int branch) const;

    // Raised after every write of the value (even an unchanged one), so a display never lags.
    engine::Event goldChanged;
    engine::Event healthChanged;
    engine::Event waveChanged;

private:
    std::vector<LinePoints> listLinePoint;
    std::vector<std::vector<EnemyStartInfo>> listEnemyStartInfo;
    int32_t currentHealth = 0;
    int32_t totalHealth = 0;
    int32_t originGold = 0;
    int32_t gold = 0;
};

}  // namespace Data
