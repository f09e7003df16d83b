/*
 * Turns stored upgrade levels into raised tower parameters. ApplyStoredLevels clamps the levels to
 * the upgrade table, then ApplyLevels walks the bought rows of each track and ApplyLevel passes a
 * row's percentage to the matching increase call of the UnitParameterManager. The manager's
 * readUpgradeData flag stops a second full pass; ApplyLevels and ApplyLevel do not look at it, so
 * calling them directly applies their rows again.
 */
#include "progress/ReadUpgrade.h"

#include <algorithm>
#include <exception>

#include "data/Parameter/UpgradeParameter.h"
#include "data/UnitParameterManager.h"
#include "engine/Log.h"
#include "progress/UserData.h"

void ReadUpgrade::Start() {
    ApplyStoredLevels();
}

void ReadUpgrade::ApplyStoredLevels() {
    Data::UnitParameterManager* manager = Data::UnitParameterManager::Instance();
    if (manager->readUpgradeData) return;
    Data::UserData& user = Data::UserData::Instance();
    ClampStoredLevels(user);
    for (int track = 0; track < kAppliedTracks; ++track)
        ApplyLevels(track, 0, user.GetLevelOfUpgrade(track));
    manager->readUpgradeData = true;
}

void ReadUpgrade::ClampStoredLevels(Data::UserData& user) {
    const auto& tracks = Parameter::UpgradeParameter::Instance().listUpgrade;
    // Without a table there is nothing to measure a level against; the stored ones stay.
    if (tracks.empty()) return;
    for (size_t track = 0; track < user.upgradeData.size(); ++track) {
        // A stored track that the table does not have counts as zero levels, so whatever is stored
        // for it becomes 0.
        const size_t levels = track < tracks.size() ? tracks[track].size() : 0;
        int32_t& stored = user.upgradeData[track];
        // A level equal to the row count is valid and means every row is bought. With 5 rows, 5
        // stays, 6 becomes 5 and -1 becomes 0.
        if (stored >= 0 && static_cast<size_t>(stored) <= levels) continue;
        const int32_t kept = stored < 0 ? 0 : static_cast<int32_t>(levels);
        engine::Log::Errorf("stored upgrade level {} of track {} is beyond the table's {} levels: {} kept",
                            stored, track, levels, kept);
        stored = kept;
    }
}

void ReadUpgrade::ApplyLevels(int track, int fromLevel, int toLevel) {
    const Parameter::UpgradeParameter& table = Parameter::UpgradeParameter::Instance();
    // Levels past the table's end change nothing, so a damaged level never loops for long.
    const auto& tracks = table.listUpgrade;
    const int levels = track >= 0 && static_cast<size_t>(track) < tracks.size()
                           ? static_cast<int>(tracks[static_cast<size_t>(track)].size())
                           : 0;
    toLevel = std::min(toLevel, levels);
    // A level is a number of bought rows, so the row at toLevel is left out: from 0 to 3 applies
    // rows 0, 1 and 2.
    for (int level = fromLevel; level < toLevel; ++level) {
        const Parameter::Upgrade row = table.GetUpgrade(track, level);
        ApplyLevel(track, row.param, row.percent);
    }
}

void ReadUpgrade::ApplyLevel(int towerId, std::string_view param, int percent) {
    if (towerId < 0 || towerId >= kAppliedTracks) return;
    Data::UnitParameterManager& m = *Data::UnitParameterManager::Instance();
    try {
        // A name that matches no branch is passed over without a log line; only a thrown exception
        // is logged.
        if (param == "damage") {
            m.IncreaseDamage(towerId, percent);
        } else if (param == "range") {
            m.IncreaseRange(towerId, percent);
        } else if (param == "stun_time") {
            m.IncreaseStunTime(towerId, percent);
        } else if (param == "speed") {
            m.IncreaseAttackSpeed(towerId, percent);
        } else if (param == "aoe") {
            m.IncreaseAOE(towerId, percent);
        }
    } catch (const std::exception& e) {
        // The content check names such rows; in play the level simply does nothing.
        engine::Log::Errorf("upgrade \"{}\" of tower kind {} not applied: {}", param, towerId, e.what());
    }
}
