#pragma once
#include <string_view>

#include "progress/ConfigRecord.h"
#include "progress/UserData.h"

namespace Data {

// Moves the player record and the sound switches between memory and their four stores: the
// preference entries "user_data" and "config", and the files "mission.txt" and "item.txt" in the
// data folder. Every write is atomic, so a crash mid-save keeps the previous store whole.
//
// Failures are logged and never thrown. A store that cannot be read leaves the values in memory as
// they were; a store that reads but does not parse is repaired (the usable values kept, first-run
// values for the rest) and written back at once; an empty or damaged preference entry is a first
// run for that entry. Before a repair replaces anything, the damaged text is kept beside it in the
// data folder ("mission.txt.damaged", "user_data.damaged", then ".damaged.2" …, never overwritten).
class UserDataStore {
public:
    static constexpr std::string_view kUserDataKey = "user_data";
    static constexpr std::string_view kConfigKey = "config";
    static constexpr std::string_view kMissionFile = "mission.txt";
    static constexpr std::string_view kItemFile = "item.txt";

    // A first run sets 100 gems (directly, without the setter) and writes the entry.
    static void ReadUserData(UserData& user);
    static bool WriteUserData(const UserData& user);

    // A first run creates the file and leaves the states in memory as they are.
    static void ReadMissionData(UserData& user);
    static bool WriteMissionData(const UserData& user);

    // A first run creates the file and sets every quantity to 2.
    static void ReadItemData(UserData& user);
    static bool WriteItemData(const UserData& user);

    // False on a first run (nothing applied; the caller sets the switches and writes them).
    static bool ReadConfigData(ConfigRecord& config);
    static bool WriteConfigData(const ConfigRecord& config);
};

}  // namespace Data
