/*
 * Turns the argument list into Options, checks the assets folder and holds the help text.
 * ParseOptions walks the arguments once and stops at the first error, leaving the options half
 * filled, so the caller must look at `error` before using them. A repeated option overwrites its
 * earlier value. The folder check is a separate step because it touches the disk, while parsing
 * depends on the arguments alone.
 */
#include "app/core/Options.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace app {
namespace {

// Accepts a whole decimal number and nothing else. For "12x" from_chars stops at the x, short of
// the end, so the result is false although `out` already holds 12. Empty text, a leading space or
// plus sign and a number too big for long long fail too. A minus sign is accepted, so callers
// check the lower bound themselves.
bool ParseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound before value() moves `i`, so error texts still name the option and not its
        // argument.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like: `--script --stats` makes "--stats" the
        // script name. Moving `i` here keeps the loop from reading the value as an option. On
        // failure the error is already set and the caller just breaks.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            // An empty name would fall back to the default folder: the real saves, the real assets.
            if (out.empty()) {
                r.error = a + " wants a name, got an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        long long n = 0;
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "-f" || a == "--fullscreen") {
            // This and --windowed clear each other, so the later of the two wins; with neither,
            // both stay false.
            o.fullscreen = true;
            o.windowed = false;
        } else if (a == "-w" || a == "--windowed") {
            o.windowed = true;
            o.fullscreen = false;
        } else if (a == "--nosound") {
            o.noSound = true;
        } else if (a == "--nomusic") {
            o.noMusic = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "-q" || a == "--quiet") {
            o.quiet = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "-r" || a == "--resolution") {
            if (!value(v)) break;
            // Splits at the first x: "1920x1080" gives 1920 and 1080, while "1x2x3" fails because
            // "2x3" is not a number.
            size_t x = v.find_first_of("xX");
            long long w = 0, h = 0;
            // The npos test must come first: npos + 1 wraps to 0, so "800" would otherwise be read
            // as 800x800. The limits are checked on long long, before the casts to int.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
                w < 320 || h < 240 || w > 16384 || h > 16384) {
                r.error = "--resolution wants WIDTHxHEIGHT, at least 320x240, got " + v;
                break;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--seed") {
            if (!value(v)) break;
            // With negatives refused the cast to unsigned keeps the value; the largest seed is
            // that of long long, not of uint64_t.
            if (!ParseInt(v, n) || n < 0) {
                r.error = "--seed wants a whole number, got " + v;
                break;
            }
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) break;
        } else if (a == "--script") {
            if (!value(o.script)) break;
        } else if (a == "--scene") {
            if (!value(v)) break;
            o.scene = v;
        } else if (a == "--ticks") {
            if (!value(v)) break;
            // The upper limit works out at 5184000. Zero is accepted and differs from the default
            // of -1, which means the option was not given.
            if (!ParseInt(v, n) || n < 0 || n > kMaxTicks) {
                r.error =
                    "--ticks wants a whole number from 0 to " + std::to_string(kMaxTicks) + ", got " + v;
                break;
            }
            o.ticks = static_cast<int>(n);
        } else if (a == "--mission") {
            if (!value(v)) break;
            if (!ParseInt(v, n) || n < 1 || n > 10) {
                r.error = "--mission wants a mission number from 1 to 10, got " + v;
                break;
            }
            o.mission = static_cast<int>(n);
        } else if (a == "--balance-report") {
            if (!value(o.balanceReport)) break;
        } else if (a == "--seeds") {
            if (!value(v)) break;
            if (!ParseInt(v, n) || n < 1 || n > 100) {
                r.error = "--seeds wants a number from 1 to 100, got " + v;
                break;
            }
            o.seeds = static_cast<int>(n);
        } else {
            // Bare words end up here too, as there are no positional arguments.
            r.error = "unknown option " + a + " (try --help)";
            break;
        }
    }
    return r;
}

std::string CheckOptionPaths(const Options& options) {
    if (!options.assetsDir.empty()) {
        std::error_code ec;
        // With `ec` a missing or unreadable path gives false instead of an exception.
        if (!std::filesystem::is_directory(options.assetsDir, ec))
            return "--assets wants a folder, and " + options.assetsDir + " is none";
    }
    return {};
}

// Defaults and ranges are typed out here, so a change to Options or to a limit in ParseOptions
// needs the same change in this text.
std::string HelpText() {
    return "Usage: cloudkeep [OPTION]...\n"
           "A tower-defence game for touch screens.\n"
           "\n"
           "  -f, --fullscreen        run in fullscreen mode\n"
           "  -w, --windowed          run in a window (the default)\n"
           "  -r, --resolution WxH    window size (default 1280x720)\n"
           "      --nosound           no sound effects\n"
           "      --nomusic           no music\n"
           "      --seed N            seed the random numbers (same seed and input, same game)\n"
           "      --data-dir DIR      keep saved progress in DIR\n"
           "      --assets DIR        overlay folder whose files win over the built-in assets\n"
           "      --mission N         open mission N (1-10) directly\n"
           "      --scene NAME        open a scene directly (MainMenu, WorldMap, Gameplay)\n"
           "      --headless          no window and no sound device; ticks as fast as it can\n"
           "      --script FILE       play an automation script (see docs/automation.md)\n"
           "      --ticks N           headless runs without a script: stop after N ticks\n"
           "      --check-content     check every table, map, animation, sprite and sound; exit 1 on "
           "problems\n"
           "      --balance-report FILE  let the reference player play every mission (or --mission N)\n"
           "                          with every build order and write the results to FILE\n"
           "      --seeds N           seeds per build order for --balance-report (default 3)\n"
           "      --stats             at exit, print frame times and the time to the menu, a line "
           "each\n"
           "  -q, --quiet             keep information lines off the console\n"
           "  -h, --help              show this help and exit\n"
           "      --version           show the version and exit\n";
}

}  // namespace app
