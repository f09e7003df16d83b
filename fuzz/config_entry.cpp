// fuzz-sources: src/progress/SaveFormat.cpp
// The "config" entry reader: any text is refused or read, and what is read round-trips.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "progress/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Data::SaveFormat;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Data::ConfigRecord config{false, true};
    SaveFormat::RecordRead read = SaveFormat::ReadConfigJson(text, config);
    if (!read.applied && (config.isSoundOn || !config.isMusicOn)) __builtin_trap();
    Data::ConfigRecord back{!config.isSoundOn, !config.isMusicOn};
    SaveFormat::RecordRead again = SaveFormat::ReadConfigJson(SaveFormat::ConfigJson(config), back);
    if (!again.applied || !again.problem.empty() || back.isSoundOn != config.isSoundOn ||
        back.isMusicOn != config.isMusicOn) {
        __builtin_trap();
    }
    return 0;
}
