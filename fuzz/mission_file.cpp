// fuzz-sources: src/progress/SaveFormat.cpp
// The mission file reader: any bytes give 20 states, and what it gives writes and reads back clean.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progress/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Data::SaveFormat;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveFormat::MissionRead read = SaveFormat::ReadMissionText(text);
    if (read.data.size() != Data::UserData::kMissionCount) __builtin_trap();
    for (Data::MissionState state : read.data) {
        if (state < Data::MissionState::Lock || state > Data::MissionState::ThreeStar) __builtin_trap();
    }
    SaveFormat::MissionRead again = SaveFormat::ReadMissionText(SaveFormat::MissionText(read.data));
    if (!again.problem.empty() || again.data != read.data) __builtin_trap();
    return 0;
}
