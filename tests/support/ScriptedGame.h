#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/core/Game.h"
#include "app/core/Options.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "support/TempDataFolder.h"

namespace cktest {

// The real game, booted headless in a fresh world with its own data folder, driven by
// automation commands as a player would drive it.
class ScriptedGame {
public:
    // A headless game with this seed; `mission` (as players count) opens that battle first.
    explicit ScriptedGame(uint64_t seed, int mission = 0);
    ~ScriptedGame();
    ScriptedGame(const ScriptedGame&) = delete;
    ScriptedGame& operator=(const ScriptedGame&) = delete;

    bool Booted() const { return booted_; }
    // Runs script lines; false (with the failing script in the test's output) on a script error.
    bool Do(const std::string& script);
    nlohmann::json Dump();
    // Everything the script printed since the last Dump (its `dump` lines).
    std::string Output() const { return out_.str(); }

    // Builds an archer wherever the gold allows (tap the point, press the build button twice),
    // starts the first wave and keeps building until the mission ends; returns the last dump.
    nlohmann::json PlayMissionWithArchers();

private:
    TempDataFolder data_;
    app::HeadlessPlatform platform_;
    std::ostringstream out_;
    std::unique_ptr<app::Game> game_;
    std::unique_ptr<app::ScriptRunner> runner_;
    bool booted_ = false;
};

}  // namespace cktest
