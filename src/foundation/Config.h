#pragma once
#include <functional>

#include "foundation/Singleton.h"

// The player's two sound switches. Setting one raises its on/off event for the audio and stores
// the configuration.
class Config : public Singleton<Config> {
public:
    bool isSoundOn = true;
    bool isMusicOn = true;

    bool Sound() const { return isSoundOn; }
    void SetSound(bool value);
    bool Music() const { return isMusicOn; }
    void SetMusic(bool value);
    // Raises the events that match both switches, storing nothing: the audio follows a
    // configuration that has just been loaded.
    void AllConfigChange();

    // Stores the configuration. The player-data manager sits above this layer, so it installs
    // itself here (UserDataManager::WriteConfigData) when it is made; with no hook set, changes
    // stay in memory.
    static inline std::function<void()> onStore;

private:
    static void Store();
};
