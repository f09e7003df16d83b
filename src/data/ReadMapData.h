#pragma once
#include "engine/Component.h"

namespace Data {

// Reads the mission file into GameData when the battle scene starts, then raises
// ReadMissionDataDone for the battle manager.
class ReadMapData : public engine::ComponentT<ReadMapData> {
public:
    CK_CLASS_NAME(ReadMapData);

    // Empties the schedule and reads mission GameData.MapId; a failed read is logged and ends
    // the start-up here.
    void Start() override;

    // Reads mission file `id` into GameData and raises ReadMissionDataDone. On any failure,
    // including one inside a listener of that event, logs TableErrorMessage(path) and throws
    // ReadError; what was stored before the failing step stays.
    static void ReadMapByID(int id);
};

}  // namespace Data
