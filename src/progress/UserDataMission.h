#pragma once
#include <vector>

#include "progress/MissionState.h"

namespace Data {

// The state of each mission, indexed by mission id (the number shown to the player minus one).
struct UserDataMission {
    static constexpr int kMissionCount = 20;

    // A new player: the first mission open, every other one locked.
    UserDataMission() : Data(kMissionCount, MissionState::Lock) { Data[0] = MissionState::Zero; }

    std::vector<MissionState> Data;
};

}  // namespace Data
