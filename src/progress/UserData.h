#pragma once
#include <array>
#include <cstdint>

#include "engine/JsonRecord.h"
#include "foundation/Singleton.h"
#include "progress/ItemData.h"
#include "progress/MissionState.h"
#include "progress/UserDataMission.h"

namespace Data {

// The player's record: mission states, item stock, bought upgrade levels and gems. One for the
// whole process; every change that must survive is written by the operation that makes it.
class UserData : public Singleton<UserData> {
public:
    static constexpr int kMissionCount = ::Data::UserDataMission::kMissionCount;
    static constexpr int kItemCount = 5;
    static constexpr int kUpgradeCount = 5;

    // Fields in their saved order. Only upgradeData and gem go into the "user_data" entry; the
    // missions and items have their own files.
    ::Data::UserDataMission UserDataMission;
    ItemData UserItemData{kItemCount};
    std::array<int32_t, kUpgradeCount> upgradeData{};
    int32_t gem = 0;

    int32_t Gem() const { return gem; }
    // Held within 0 and Balance::kMaxGems; writes "user_data" at once.
    void SetGem(int32_t value);
    // The balance changed by `delta` without wrapping, then stored as SetGem does.
    void AddGems(int64_t delta);

    // Keeps the better result only, and only for a reachable mission (the first, or one whose
    // predecessor is won). Does not write: the caller writes the mission file.
    void SetMissionState(int missionId, MissionState state);
    MissionState GetMissionState(int missionId) const;
    // Reachable missions: the run of unlocked entries from the first.
    int GetMissionPassed() const;

    // One purchase of a battle item: the raised stock ("item.txt") and the lowered balance
    // ("user_data") land together or not at all. False, changing nothing, when the balance is
    // short of the price, the id names no item or the stock is full.
    bool BuyItem(int itemId, int32_t price);
    // A won mission: the gems, the better result and the next mission opened (the last mission
    // opens nothing) land together in "user_data" and "mission.txt".
    void RecordVictory(int missionId, MissionState stars, int32_t gems);

    // Buys the next level of a track only (no skipping, no lowering); writes "user_data" when it does.
    void SetUpgrade(int upgradeId, int upgradeLevel);
    int GetLevelOfUpgrade(int upgradeId) const;
};
CK_JSON_RECORD(UserData, upgradeData, gem)

}  // namespace Data
