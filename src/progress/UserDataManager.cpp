/*
 * Passes the record and the sound switches between the process-wide singletons and UserDataStore.
 * Start loads missions and items, whereas gems, upgrades and switches load only when ReadUserData
 * and ReadConfigData are called. Switch changes are stored through the listener added in Awake,
 * and once more on quit.
 */
#include "progress/UserDataManager.h"

#include "foundation/ApplicationEvent.h"
#include "foundation/Config.h"
#include "progress/UserData.h"
#include "progress/UserDataStore.h"

namespace Data {
namespace {

ConfigRecord CurrentConfig() {
    const Config& config = Config::Instance();
    return {config.isSoundOn, config.isMusicOn};
}

void StoreConfig() {
    UserDataStore::WriteConfigData(CurrentConfig());
}

}  // namespace

void UserDataManager::Awake() {
    // Registered under `this`, the key by which Start removes it again for a later copy.
    ApplicationEvent::ConfigEvent::Changed.AddListener(StoreConfig, this);
}

void UserDataManager::Start() {
    if (!KeepFirstAcrossScenes(this)) {
        // The kept manager stores the switches; a copy that stays inactive must not store them again.
        ApplicationEvent::ConfigEvent::Changed.RemoveListeners(this);
        return;
    }
    ReadMissionData();
    ReadItemData();
}

void UserDataManager::OnApplicationQuit() {
    WriteConfigData();
}

void UserDataManager::ReadUserData() {
    UserDataStore::ReadUserData(UserData::Instance());
}
void UserDataManager::WriteUserData() {
    UserDataStore::WriteUserData(UserData::Instance());
}
void UserDataManager::ReadMissionData() {
    UserDataStore::ReadMissionData(UserData::Instance());
}
void UserDataManager::WriteMissionData() {
    UserDataStore::WriteMissionData(UserData::Instance());
}
void UserDataManager::ReadItemData() {
    UserDataStore::ReadItemData(UserData::Instance());
}
void UserDataManager::WriteItemData() {
    UserDataStore::WriteItemData(UserData::Instance());
}

void UserDataManager::ReadConfigData() {
    Config& config = Config::Instance();
    // Seeded with the current switches because the reader overwrites only the keys it finds; a
    // missing key keeps its present value.
    ConfigRecord stored = CurrentConfig();
    if (!UserDataStore::ReadConfigData(stored)) {
        config.SetMusic(true);
        config.SetSound(true);
        WriteConfigData();
        return;
    }
    // Both fields are set before the announcement, so listeners never see one stored switch beside
    // one old one.
    config.isSoundOn = stored.isSoundOn;
    config.isMusicOn = stored.isMusicOn;
    config.AllConfigChange();
}

void UserDataManager::WriteConfigData() {
    StoreConfig();
}

}  // namespace Data
