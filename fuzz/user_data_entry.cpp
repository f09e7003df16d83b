// fuzz-sources: src/progress/SaveFormat.cpp
// The "user_data" entry reader: never a negative balance or level, and the result round-trips.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progress/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Data::SaveFormat;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Data::UserData user;
    user.gem = 9;
    SaveFormat::RecordRead read = SaveFormat::ReadUserDataJson(text, user);
    if (!read.applied && user.gem != 9) __builtin_trap();  // a refused entry changes nothing
    if (user.gem < 0) __builtin_trap();
    for (int32_t level : user.upgradeData) {
        if (level < 0) __builtin_trap();
    }
    Data::UserData back;
    SaveFormat::RecordRead again = SaveFormat::ReadUserDataJson(SaveFormat::UserDataJson(user), back);
    if (!again.applied || !again.problem.empty() || back.gem != user.gem ||
        back.upgradeData != user.upgradeData) {
        __builtin_trap();
    }
    return 0;
}
