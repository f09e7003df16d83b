#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One automation command a line; `#` starts a comment. See docs/automation.md.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Ticks,
        Scene,
        Tap,
        TapWorld,
        TapName,
        TapNameIfShown,
        Press,
        Move,
        Release,
        Pinch,
        KeyBack,
        Dump,
        Screenshot,
        Quit
    };
    Kind kind;
    int line = 0;
    double a = 0, b = 0, c = 0, d = 0;
    std::string text;  // scene name, object name, file
    std::optional<int> mapId;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when the script does not parse
};

ParsedScript ParseScript(std::string_view text);

// Far above any script a person writes; an endless device stops here.
inline constexpr size_t kMaxScriptBytes = 4 << 20;
// The text of a script file; nothing, with `error` set, for a folder, an unreadable file or one
// beyond kMaxScriptBytes.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error);

}  // namespace app
