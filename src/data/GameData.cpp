/*
 * Keeps the settings, wave schedule, map lines and live values of the mission being played.
 * Setting the total health or the origin gold also sets the live value but raises no event; the
 * live setters clamp and then announce. ResetMission copies the starting values back and leaves
 * the schedule and the lines alone.
 */
#include "data/GameData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/Balance.h"

namespace Data {
namespace {

// An index equal to the size appends, a smaller one shifts the later elements, and a larger one
// throws, so a list never has gaps.
template <typename T>
void InsertAt(std::vector<T>& list, int index, T value, const char* what) {
    if (index < 0 || static_cast<size_t>(index) > list.size()) {
        throw std::out_of_range(std::string(what) + " position " + std::to_string(index) +
                                " is beyond the end (" + std::to_string(list.size()) + ")");
    }
    list.insert(list.begin() + index, std::move(value));
}

}  // namespace

GameData::GameData() {
    SetCurrentHealth(totalHealth);
}

void GameData::SetCurrentHealth(int32_t value) {
    // The inner max keeps the upper bound from falling below 0, since clamp is undefined with
    // crossed bounds.
    currentHealth = std::clamp(value, 0, std::max(totalHealth, 0));
    healthChanged.Invoke();
}

void GameData::SetTotalHealth(int32_t value) {
    totalHealth = std::max(value, 0);
    currentHealth = totalHealth;
}

void GameData::SetOriginGold(int32_t value) {
    originGold = std::clamp(value, 0, Balance::kMaxGold);
    gold = originGold;
}

void GameData::SetGold(int32_t value) {
    gold = std::clamp(value, 0, Balance::kMaxGold);
    goldChanged.Invoke();
}

void GameData::SetCurrentWave(int32_t wave) {
    CurrentWave = wave;
    waveChanged.Invoke();
}

void GameData::InsertLinePoint(int index, std::vector<engine::Vec3> listPoint) {
    InsertAt(listLinePoint, index,
             LinePoints(std::make_shared<const std::vector<engine::Vec3>>(std::move(listPoint))), "line");
}

GameData::LinePoints GameData::GetLinePoint(int index) const {
    if (listLinePoint.empty()) {
        // One shared empty line, so callers can dereference the result without a null test.
        static const LinePoints kNone = std::make_shared<const std::vector<engine::Vec3>>();
        return kNone;
    }
    size_t i = static_cast<size_t>(std::max(index, 0));
    return listLinePoint[std::min(i, listLinePoint.size() - 1)];
}

void GameData::SetEnemyStartInfo(int wave, int no, int time, int id, int gate) {
    if (wave >= 0 && static_cast<size_t>(wave) < listEnemyStartInfo.size()) {
        InsertAt(listEnemyStartInfo[static_cast<size_t>(wave)], no, EnemyStartInfo(time, id, gate), "entry");
    } else {
        std::vector<EnemyStartInfo> list;
        // The entry goes into a separate list first, so a new wave must begin with position 0, and
        // a throw leaves the schedule unchanged.
        InsertAt(list, no, EnemyStartInfo(time, id, gate), "entry");
        InsertAt(listEnemyStartInfo, wave, std::move(list), "wave");
    }
    // The entry written last decides the count: wave 9 gives 10.
    TotalWave = wave + 1;
}

const std::vector<EnemyStartInfo>* GameData::GetListEnemyStartInfoByWave(int wave) const {
    if (wave < 0 || static_cast<size_t>(wave) >= listEnemyStartInfo.size()) return nullptr;
    // Points into the schedule, so it holds only until waves are added or cleared.
    return &listEnemyStartInfo[static_cast<size_t>(wave)];
}

void GameData::ResetMission() {
    currentHealth = totalHealth;
    healthChanged.Invoke();
    NumberOfEnemyActive = 0;
    SetCurrentWave(-1);
    GameSpeed = 1;
    IsGamePaused = false;
    IsBuying = false;
    IsGameOver = false;
    SetGold(originGold);
}

void GameData::ClearListLinePoint() {
    listLinePoint.clear();
}

void GameData::ClearListEnemy() {
    listEnemyStartInfo.clear();
}

bool GameData::CheckTowerLock(int id, int level, int branch) const {
    return std::find(listLock.begin(), listLock.end(), TowerInfo(id, level, branch)) != listLock.end();
}

}  // namespace Data
