#pragma once
#include "foundation/Singleton.h"

// The player's two sound switches. Setting one raises its on/off event for the audio, then
// ApplicationEvent::ConfigEvent::Changed, on which the player-data manager stores the
// configuration (with nobody listening, changes stay in memory).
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

private:
    static void Store();
};
