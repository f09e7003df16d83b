// fuzz-sources: src/app/core/ScriptParser.cpp
// Automation scripts come from the command line: any bytes parse to commands within their limits
// or to an error naming the line, never both.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/Options.h"
#include "app/core/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ParsedScript script = app::ParseScript(text);
    if (!script.error.empty()) {
        if (!script.commands.empty() || script.error.rfind("line ", 0) != 0) __builtin_trap();
        return 0;
    }
    using K = app::ScriptCommand::Kind;
    for (const app::ScriptCommand& c : script.commands) {
        if (!std::isfinite(c.a) || !std::isfinite(c.b) || !std::isfinite(c.c) || !std::isfinite(c.d))
            __builtin_trap();
        if (c.kind == K::Wait && (c.a < 0 || c.a > app::kMaxWaitSeconds)) __builtin_trap();
        if (c.kind == K::Ticks && (c.a < 0 || c.a > app::kMaxTicks)) __builtin_trap();
        if (c.mapId && (*c.mapId < 0 || *c.mapId > 19)) __builtin_trap();
    }
    return 0;
}
