#pragma once
#include "engine/Component.h"
#include "foundation/SceneSingleton.h"

namespace Data {

// Moves the player record (UserData) and the sound switches (Config) between memory and storage.
// Holds no data of its own; lives for the whole run once made. The record logic is UserDataStore's.
class UserDataManager : public engine::ComponentT<UserDataManager>, public SceneSingleton<UserDataManager> {
public:
    CK_CLASS_NAME(UserDataManager)

    // Listens to the switches' change event, so a switch change is stored from then on.
    void Awake() override;
    // Survives scene loads (a later copy removes itself), then reads the mission and item files.
    void Start() override;
    void OnApplicationQuit() override;

    void ReadUserData();
    void WriteUserData();
    void WriteMissionData();
    void WriteItemData();
    // A first run turns music and then sound on through Config's setters and stores them; otherwise
    // the stored switches are set and announced (sound first, then music).
    void ReadConfigData();
    void WriteConfigData();

private:
    void ReadMissionData();
    void ReadItemData();
};

}  // namespace Data
