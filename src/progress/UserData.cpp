/*
 * Changes the player's record in memory and stores the result through UserDataStore. Gem and
 * upgrade changes write "user_data" themselves, while SetMissionState changes memory only, so
 * RecordVictory writes the mission file after its last state change. Purchases and victories touch
 * two stores, so each opens a SaveJournal transaction before its first write.
 */
#include "progress/UserData.h"

#include <algorithm>

#include "engine/SaveJournal.h"
#include "foundation/Balance.h"
#include "progress/UserDataStore.h"

namespace Data {

void UserData::SetGem(int32_t value) {
    gem = std::clamp(value, 0, Balance::kMaxGems);
    UserDataStore::WriteUserData(*this);
}

void UserData::AddGems(int64_t delta) {
    SetGem(Balance::AddWithin(gem, delta, 0, Balance::kMaxGems));
}

bool UserData::BuyItem(int itemId, int32_t price) {
    auto& stock = UserItemData.quantityOfItem;
    if (itemId < 0 || static_cast<size_t>(itemId) >= stock.size()) return false;
    int32_t& quantity = stock[static_cast<size_t>(itemId)];
    if (gem < price || quantity >= Balance::kMaxItemStock) return false;  // a full stock is not charged
    engine::SaveJournal::Transaction together;
    quantity += 1;
    // The price is widened to 64 bits before it is negated, so the negation cannot overflow. This
    // call also writes "user_data", inside the open transaction.
    AddGems(-int64_t{price});
    UserDataStore::WriteItemData(*this);
    return true;
}

void UserData::RecordVictory(int missionId, MissionState stars, int32_t gems) {
    engine::SaveJournal::Transaction together;
    AddGems(gems);
    SetMissionState(missionId, stars);
    // The result must be set first, because SetMissionState refuses a mission whose predecessor
    // has no star. Winning mission 3 turns a locked 4 into Zero; mission 19 is the last and opens
    // nothing.
    if (missionId < kMissionCount - 1 && GetMissionState(missionId + 1) == MissionState::Lock) {
        SetMissionState(missionId + 1, MissionState::Zero);
    }
    UserDataStore::WriteMissionData(*this);
}

void UserData::SetMissionState(int missionId, MissionState state) {
    if (missionId < 0 || missionId >= kMissionCount) return;
    if (missionId > 0 && GetMissionState(missionId - 1) < MissionState::OneStar) return;
    // Relies on the enum running from worst to best, so replaying a mission for fewer stars
    // changes nothing.
    if (GetMissionState(missionId) >= state) return;
    auto& data = UserDataMission.Data;
    if (data.size() < static_cast<size_t>(kMissionCount)) data.resize(kMissionCount, MissionState::Lock);
    data[static_cast<size_t>(missionId)] = state;
}

MissionState UserData::GetMissionState(int missionId) const {
    const auto& data = UserDataMission.Data;
    if (missionId < 0 || missionId >= kMissionCount || static_cast<size_t>(missionId) >= data.size()) {
        return MissionState::Lock;
    }
    return data[static_cast<size_t>(missionId)];
}

int UserData::GetMissionPassed() const {
    // Open but unwon missions count too: a new player, with only mission 0 open, gets 1.
    int reachable = 0;
    for (MissionState state : UserDataMission.Data) {
        if (state == MissionState::Lock) break;
        ++reachable;
    }
    return reachable;
}

void UserData::SetUpgrade(int upgradeId, int upgradeLevel) {
    if (upgradeId < 0 || upgradeId >= kUpgradeCount) return;
    int32_t& level = upgradeData[static_cast<size_t>(upgradeId)];
    // From level 2 only 3 is accepted. No gems are taken here.
    if (static_cast<int64_t>(upgradeLevel) != static_cast<int64_t>(level) + 1)
        return;  // a stored maximum cannot overflow
    level = upgradeLevel;
    UserDataStore::WriteUserData(*this);
}

int UserData::GetLevelOfUpgrade(int upgradeId) const {
    if (upgradeId < 0 || upgradeId >= kUpgradeCount) return 0;
    return upgradeData[static_cast<size_t>(upgradeId)];
}

}  // namespace Data
