#pragma once
#include "engine/JsonRecord.h"

namespace Data {

// The saved form of the two sound switches, in the order they are stored.
struct ConfigRecord {
    bool isSoundOn = true;
    bool isMusicOn = true;
};
CK_JSON_RECORD(ConfigRecord, isSoundOn, isMusicOn)

}  // namespace Data
