#include "progress/ReadUpgrade.h"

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
    const Data::UserData& user = Data::UserData::Instance();
    for (int track = 0; track < kAppliedTracks; ++track)
        ApplyLevels(track, 0, user.GetLevelOfUpgrade(track));
    manager->readUpgradeData = true;
}

void ReadUpgrade::ApplyLevels(int track, int fromLevel, int toLevel) {
    const Parameter::UpgradeParameter& table = Parameter::UpgradeParameter::Instance();
    for (int level = fromLevel; level < toLevel; ++level) {
        const Parameter::Upgrade row = table.GetUpgrade(track, level);
        ApplyLevel(track, row.param, row.percent);
    }
}

void ReadUpgrade::ApplyLevel(int towerId, std::string_view param, int percent) {
    if (towerId < 0 || towerId >= kAppliedTracks) return;
    Data::UnitParameterManager& m = *Data::UnitParameterManager::Instance();
    try {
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
