#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "progress/MissionState.h"
#include "screens/worldmap/ButtonMissionController.h"

namespace WorldMap {

// Draws every mission button from the player's record when the map starts, plants the flag on
// the mission to play next, and locks all buttons once a playable mission is tapped, so a second
// tap cannot start a second load.
class Mission : public engine::ComponentT<Mission> {
public:
    CK_CLASS_NAME(Mission);

    engine::ObjectRef flag;
    std::vector<Data::MissionState> listMissionState;
    std::vector<engine::Ref<ButtonMissionController>> listMissionButton;  // by mission id

    void Start() override;
    void OnClickButtonMission();

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    void PlantFlag(const ButtonMissionController& button);
};

}  // namespace WorldMap
