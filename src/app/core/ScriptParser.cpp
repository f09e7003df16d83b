/*
 * Turns the text of an automation script into a list of typed commands, and reads such a text from
 * disk under a size limit. ReadScriptFile yields the raw text; ParseScript takes any text, cuts it
 * into lines and words, and checks each command's arguments before it is stored. Parsing is all or
 * nothing: the first bad line ends it with an error and an empty command list. Nothing is executed
 * here and no state is kept between calls.
 */
#include "app/core/ScriptParser.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "app/core/Options.h"

namespace app {
namespace {

// Splits on any whitespace, so tabs, repeated blanks and the carriage return of a CRLF line
// vanish. There is no quoting: a name or file name with a space in it becomes two words and fails
// the word counts below.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> w;
    std::istringstream in{std::string(line)};
    std::string s;
    while (in >> s)
        w.push_back(s);
    return w;
}

// The whole word must be a finite number: "1.5x" fails because parsing stops at the x, and "inf"
// or "nan", which from_chars accepts, fail the last test.
bool Number(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
    using K = ScriptCommand::Kind;
    ParsedScript r;
    int lineNo = 0;
    size_t pos = 0;
    // The bound is <= so that text ending in a newline gives one last empty line, which is
    // skipped. Without a further newline pos becomes size + 1 and the loop ends.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        // A # starts a comment even inside a word: "tap-name a#b" taps "a".
        if (size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        std::vector<std::string> w = Words(raw);
        if (w.empty()) continue;
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& cmd = w[0];
        // Drops the commands already parsed, so a caller never gets half a script. Callers write
        // `return fail(...), r`: the comma runs fail first, then r is returned with the error in
        // it.
        auto fail = [&](const std::string& why) {
            r.error = "line " + std::to_string(lineNo) + ": " + why;
            r.commands.clear();
        };
        // Fills c.a to c.d in order from the words after the command, so count may be at most 4.
        // On false the error is already set and the caller only has to return r.
        auto nums = [&](size_t count, bool exact = true) {
            if ((exact && w.size() != count + 1) || w.size() < count + 1) {
                fail(cmd + " wants " + std::to_string(count) + " number(s)");
                return false;
            }
            double* slots[] = {&c.a, &c.b, &c.c, &c.d};
            for (size_t i = 0; i < count; ++i) {
                if (!Number(w[i + 1], *slots[i])) {
                    fail("not a number: " + w[i + 1]);
                    return false;
                }
            }
            return true;
        };
        if (cmd == "wait") {
            c.kind = K::Wait;
            if (!nums(1)) return r;
            if (c.a < 0) return fail("wait wants seconds of zero or more"), r;
            if (c.a > kMaxWaitSeconds)
                return fail(fmt::format("wait wants at most {} seconds", kMaxWaitSeconds)), r;
        } else if (cmd == "ticks") {
            c.kind = K::Ticks;
            if (!nums(1)) return r;
            // Comparing with the floor refuses fractions: 2.5 differs from 2, while "3.0" passes.
            if (c.a < 0 || c.a != std::floor(c.a)) return fail("ticks wants a whole number"), r;
            if (c.a > kMaxTicks) return fail(fmt::format("ticks wants at most {}", kMaxTicks)), r;
        } else if (cmd == "scene") {
            c.kind = K::Scene;
            if (w.size() < 2 || w.size() > 3) return fail("scene wants NAME [MAPID]"), r;
            c.text = w[1];
            if (w.size() == 3) {
                double id = 0;
                if (!Number(w[2], id) || id < 0 || id > 19 || id != std::floor(id)) {
                    return fail("scene map id wants 0-19, got " + w[2]), r;
                }
                c.mapId = static_cast<int>(id);
            }
        } else if (cmd == "tap") {
            c.kind = K::Tap;
            if (!nums(2)) return r;
        } else if (cmd == "tap-world") {
            c.kind = K::TapWorld;
            if (!nums(2)) return r;
        } else if (cmd == "tap-name") {
            c.kind = K::TapName;
            if (w.size() != 2) return fail("tap-name wants NAME"), r;
            c.text = w[1];
        } else if (cmd == "tap-name-if") {
            c.kind = K::TapNameIfShown;
            if (w.size() != 2) return fail("tap-name-if wants NAME"), r;
            c.text = w[1];
        } else if (cmd == "press") {
            c.kind = K::Press;
            if (!nums(2)) return r;
        } else if (cmd == "move") {
            c.kind = K::Move;
            if (!nums(2)) return r;
        } else if (cmd == "release") {
            c.kind = K::Release;
            if (w.size() != 1) return fail("release takes nothing"), r;
        } else if (cmd == "pinch") {
            c.kind = K::Pinch;
            if (!nums(4)) return r;
            if (c.c < 0 || c.d < 0) return fail("pinch distances must be positive"), r;
        } else if (cmd == "key") {
            c.kind = K::KeyBack;
            if (w.size() != 2 || w[1] != "back") return fail("key knows only: key back"), r;
        } else if (cmd == "dump") {
            c.kind = K::Dump;
        } else if (cmd == "screenshot") {
            c.kind = K::Screenshot;
            if (w.size() != 2) return fail("screenshot wants FILE"), r;
            c.text = w[1];
        } else if (cmd == "quit") {
            c.kind = K::Quit;
        } else {
            return fail("unknown command " + cmd), r;
        }
        r.commands.push_back(std::move(c));
    }
    return r;
}

// The error string must be empty on entry, since the end of the function tells failure by it
// alone.
std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    // Opening a folder read-only succeeds, so it is caught here to give a clearer message than a
    // failed read would.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = "it is a folder";
        return std::nullopt;
    }
    // Read in pieces up to the limit, so a device that never ends cannot fill the memory.
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; nothing is lost, so it is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            text.clear();
            break;
        }
        if (n == 0) break;
        // Tested before appending, so text never grows past the limit; a file of exactly
        // kMaxScriptBytes still passes.
        if (text.size() + static_cast<size_t>(n) > kMaxScriptBytes) {
            error = fmt::format("it is larger than {} bytes", kMaxScriptBytes);
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!error.empty()) return std::nullopt;
    return text;
}

}  // namespace app
