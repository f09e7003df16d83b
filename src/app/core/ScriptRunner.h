#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace app {

class Platform;

// One automation command a line; `#` starts a comment. See docs/automation.md.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Ticks,
        Scene,
        Tap,
        TapWorld,
        TapName,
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

// Plays a script against the running game. Exit statuses: 0 done, 3 script error.
class ScriptRunner {
public:
    static constexpr int kScriptError = 3;

    // Finds the screen centre of an active object by name ("NAME" or "POPUP/NAME"); set by the
    // interface layer. The default looks for a world object and projects it with the main camera.
    using Locator = std::function<std::optional<engine::Vec2>(std::string_view name)>;
    static void SetLocator(Locator locator);
    // Called by `scene NAME MAPID` before the load, to set the running mission as the world map does.
    using MissionSetter = std::function<void(int mapId)>;
    static void SetMissionSetter(MissionSetter setter);

    ScriptRunner(Platform& platform, std::function<void()> tick, std::ostream& out);
    // Runs every command; returns the exit status.
    int Run(const ParsedScript& script);
    bool QuitAsked() const { return quit_; }

private:
    bool Execute(const ScriptCommand& c);
    void Ticks(int n);
    void TapAt(engine::Vec2 p);
    std::optional<engine::Vec2> Locate(std::string_view name);

    Platform& platform_;
    std::function<void()> tick_;
    std::ostream& out_;
    bool quit_ = false;
};

}  // namespace app
