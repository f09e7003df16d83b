#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The longest run a flag or a script command may ask for at once: a day of game time. Beyond it a
// count is a typing slip, and the tick loop's int would wrap.
inline constexpr int kMaxTicks = 24 * 60 * 60 * 60;
inline constexpr double kMaxWaitSeconds = 24 * 60 * 60;

// The command line, in the style of other SDL games on Linux.
struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool windowed = false;
    int width = 1280;
    int height = 720;
    bool noSound = false;
    bool noMusic = false;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string script;
    std::optional<int> mission;  // 1-based, as players count
    std::optional<std::string> scene;
    int ticks = -1;  // headless runs without a script: how many ticks to run
    bool checkContent = false;
    std::string balanceReport;  // --balance-report FILE
    int seeds = 3;              // seeds per build order of the balance report
    bool help = false;
    bool version = false;
    bool quiet = false;
    bool stats = false;  // print frame-time and start-up figures at exit
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the line was understood
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// What the parser cannot see: folders that must exist. Empty when all is well.
std::string CheckOptionPaths(const Options& options);
std::string HelpText();

}  // namespace app
