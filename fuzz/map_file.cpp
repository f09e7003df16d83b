// fuzz-sources: src/content/MapLayout.cpp src/engine/Resources.cpp src/engine/Log.cpp src/foundation/Constant.cpp src/engine/SettingsFile.cpp
// src/foundation/Constant.cpp src/engine/SettingsFile.cpp Map files are hand-edited: any bytes give a map or
// a MapFormatError naming the fault, and a map that reads keeps the promises the builder relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/MapLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const content::MapLayout map = content::ParseMapLayout(text);
        if (!(map.left < map.right) || !(map.bottom < map.top)) __builtin_trap();
        for (const auto& d : map.directors) {
            if (!(d.speed > 0) || map.DirectorPath(d).size() < 2) __builtin_trap();
        }
        for (const auto& line : map.lines) {
            for (const auto& p : line) {
                if (!std::isfinite(p.x) || !std::isfinite(p.y)) __builtin_trap();
            }
        }
    } catch (const content::MapFormatError&) {
    }
    return 0;
}
