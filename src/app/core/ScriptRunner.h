#pragma once
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/ScriptParser.h"
#include "engine/Math.h"

namespace app {

class Platform;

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
