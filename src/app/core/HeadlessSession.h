#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"

namespace app {

// One fresh game process as far as the game can tell, booted headless into a battle: a new world,
// its own data folder (made here and removed afterwards), no record or settings in memory. The
// balance report plays every run in one of these so that runs never leak into each other.
class HeadlessSession {
public:
    // `mission` as players count (1 is the first).
    HeadlessSession(uint64_t seed, int mission);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    bool Booted() const { return booted_; }
    // Runs automation commands; false on a script error.
    bool Run(const std::string& script);
    nlohmann::ordered_json Look();

private:
    std::string dataDir_;
    HeadlessPlatform platform_;
    std::ostringstream out_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<ScriptRunner> runner_;
    bool booted_ = false;
};

}  // namespace app
