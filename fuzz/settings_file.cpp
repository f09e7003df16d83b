// fuzz-sources: src/engine/SettingsFile.cpp src/engine/Resources.cpp src/engine/Log.cpp
// Settings files (outside links, ads keys) are plain JSON a packager may edit: any bytes leave
// each value either as it was or as text the file held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Captured, not printed: every bad input logs a line.
    static const bool capturing = (engine::Log::StartCapture(), true);
    (void)capturing;
    engine::Log::ClearCaptured();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string first = "unchanged", second = "unchanged";
    engine::ParseTextSettings("Settings/fuzz.json", text, "fuzzing", {{"a", &first}, {"b", &second}});
    for (const std::string* value : {&first, &second}) {
        if (*value != "unchanged" && value->size() > size) __builtin_trap();
    }
    return 0;
}
