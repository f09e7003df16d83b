#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress/ConfigRecord.h"
#include "progress/MissionState.h"
#include "progress/UserData.h"

namespace Data {

// The exact text of the four stores, and their readers. No files here: the readers take text
// and never fail; what they could not use they repair and describe in `problem`.
class SaveFormat {
public:
    static constexpr int kFirstRunItemQuantity = 2;
    static constexpr int32_t kFirstRunGems = 100;

    // "20\n" then each state followed by "@".
    static std::string MissionText(const std::vector<MissionState>& data);
    // The file a first run creates: like MissionText but without the last "@".
    static std::string FirstRunMissionText();
    // "5\n" then each quantity followed by "@".
    static std::string ItemText(const std::vector<int32_t>& quantities);

    struct MissionRead {
        std::vector<MissionState> data;  // always 20 entries
        std::string problem;             // empty when the text was read as written
    };
    // Entries that cannot be used (not a number, not a state, missing, or under a wrong count) take
    // their first-run value, the good ones are kept, and then every locked mission that follows a
    // won one is opened, as winning it would have done.
    static MissionRead ReadMissionText(std::string_view text);

    struct ItemRead {
        std::vector<int32_t> quantities;  // always 5 entries
        std::string problem;
    };
    // A count below 5 sets only that many entries; the others keep `current`. Entries that cannot
    // be used take the first-run quantity.
    static ItemRead ReadItemText(std::string_view text, const std::vector<int32_t>& current);

    static std::string UserDataJson(const UserData& user);
    static std::string ConfigJson(const ConfigRecord& config);

    struct RecordRead {
        bool applied = false;  // false: an empty or damaged entry, to be treated as a first run
        std::string problem;   // why it was damaged, or which values were left as they were
    };
    // Overwrite only the keys present; keys of the wrong type leave their field as it was.
    static RecordRead ReadUserDataJson(std::string_view text, UserData& user);
    static RecordRead ReadConfigJson(std::string_view text, ConfigRecord& config);
};

}  // namespace Data
