// fuzz-sources: src/engine/AnimationController.cpp src/engine/Resources.cpp src/engine/Log.cpp
// Animation controllers are hand-edited: any bytes give a controller or an error, and every
// state of a controller that reads has a positive length and its events inside it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/AnimationController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto controller = engine::AnimationController::Parse("fuzz", text, &error);
    if (!controller) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (controller->StateCount() <= 0) __builtin_trap();
    for (int i = 0; i < controller->StateCount(); ++i) {
        const auto& s = controller->StateAt(i);
        if (!(s.length > 0)) __builtin_trap();
        for (const auto& e : s.events) {
            if (e.time < 0 || e.time > s.length + 1e-3f) __builtin_trap();
        }
    }
    return 0;
}
