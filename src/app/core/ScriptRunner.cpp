#include "app/core/ScriptRunner.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <sstream>

#include "app/core/Options.h"
#include "app/core/Platform.h"
#include "app/core/StateDump.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace app {
namespace {

ScriptRunner::Locator& LocatorSlot() {
    static ScriptRunner::Locator l;
    return l;
}
ScriptRunner::MissionSetter& MissionSlot() {
    static ScriptRunner::MissionSetter m;
    return m;
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> w;
    std::istringstream in{std::string(line)};
    std::string s;
    while (in >> s)
        w.push_back(s);
    return w;
}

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
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (size_t hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        std::vector<std::string> w = Words(raw);
        if (w.empty()) continue;
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& cmd = w[0];
        auto fail = [&](const std::string& why) {
            r.error = "line " + std::to_string(lineNo) + ": " + why;
            r.commands.clear();
        };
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

std::optional<std::string> ReadScriptFile(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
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
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            text.clear();
            break;
        }
        if (n == 0) break;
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

void ScriptRunner::SetLocator(Locator locator) {
    LocatorSlot() = std::move(locator);
}
void ScriptRunner::SetMissionSetter(MissionSetter setter) {
    MissionSlot() = std::move(setter);
}

ScriptRunner::ScriptRunner(Platform& platform, std::function<void()> tick, std::ostream& out)
    : platform_(platform), tick_(std::move(tick)), out_(out) {}

void ScriptRunner::Ticks(int n) {
    for (int i = 0; i < n && !quit_; ++i) {
        if (!platform_.PumpEvents()) quit_ = true;
        tick_();
    }
}

void ScriptRunner::TapAt(engine::Vec2 p) {
    engine::Input::PointerMove(p);
    engine::Input::PointerDown(p);
    engine::Input::PointerUp(p);
    Ticks(2);
}

std::optional<engine::Vec2> ScriptRunner::Locate(std::string_view name) {
    if (LocatorSlot()) {
        if (auto p = LocatorSlot()(name)) return p;
    }
    engine::GameObject* o = engine::World::Get().FindByName(name);
    engine::Camera* cam = engine::Camera::main();
    if (!o || !cam) return std::nullopt;
    return cam->WorldToScreenPoint(o->Position());
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    using engine::Vec2;
    switch (c.kind) {
        case K::Wait: {
            // Real seconds: fast-forwarded, each tick stands for less of it.
            double owed = static_cast<double>(std::lround(c.a * 60.0));
            while (owed > 1e-6) {
                const double part = 1.0 / static_cast<double>(std::max(1, engine::Time::speed));
                Ticks(1);
                owed -= part;
            }
            return true;
        }
        case K::Ticks:
            Ticks(static_cast<int>(c.a));
            return true;
        case K::Scene:
            if (!engine::World::Get().HasScene(c.text)) {
                engine::Log::Errorf("script line {}: no scene named {}", c.line, c.text);
                return false;
            }
            // A battle opened on a mission without a map would stand empty and look like success.
            if (c.mapId && c.text == "Gameplay" &&
                !engine::Resources::Find(fmt::format("Maps/map_{}.json", *c.mapId))) {
                engine::Log::Errorf("script line {}: mission {} has no map to play", c.line, *c.mapId + 1);
                return false;
            }
            if (c.mapId && MissionSlot()) MissionSlot()(*c.mapId);
            engine::World::Get().LoadScene(c.text);
            return true;
        case K::Tap:
            TapAt({static_cast<float>(c.a), static_cast<float>(c.b)});
            return true;
        case K::TapWorld: {
            engine::Camera* cam = engine::Camera::main();
            if (!cam) {
                engine::Log::Errorf("script line {}: tap-world needs a camera", c.line);
                return false;
            }
            TapAt(cam->WorldToScreenPoint({static_cast<float>(c.a), static_cast<float>(c.b), 0}));
            return true;
        }
        case K::TapName: {
            auto p = Locate(c.text);
            if (!p) {
                engine::Log::Errorf("script line {}: no active object named {}", c.line, c.text);
                return false;
            }
            if (p->x < 0 || p->y < 0 || p->x >= engine::Screen::width || p->y >= engine::Screen::height) {
                engine::Log::Errorf("script line {}: {} is off the screen at ({:.0f}, {:.0f})", c.line,
                                    c.text, p->x, p->y);
                return false;
            }
            TapAt(*p);
            return true;
        }
        case K::Press: {
            Vec2 p{static_cast<float>(c.a), static_cast<float>(c.b)};
            engine::Input::PointerMove(p);
            engine::Input::PointerDown(p);
            Ticks(1);
            return true;
        }
        case K::Move:
            engine::Input::PointerMove({static_cast<float>(c.a), static_cast<float>(c.b)});
            Ticks(1);
            return true;
        case K::Release:
            engine::Input::PointerUp(engine::Input::mousePosition());
            Ticks(1);
            return true;
        case K::Pinch: {
            Vec2 centre{static_cast<float>(c.a), static_cast<float>(c.b)};
            auto at = [&](float half, int finger) { return centre + Vec2{finger == 0 ? -half : half, 0}; };
            float from = static_cast<float>(c.c) / 2, to = static_cast<float>(c.d) / 2;
            engine::Input::TouchEvent(100, engine::TouchPhase::Began, at(from, 0));
            engine::Input::TouchEvent(101, engine::TouchPhase::Began, at(from, 1));
            Ticks(1);
            for (int i = 1; i <= 10; ++i) {
                float half = from + (to - from) * static_cast<float>(i) / 10.0f;
                engine::Input::TouchEvent(100, engine::TouchPhase::Moved, at(half, 0));
                engine::Input::TouchEvent(101, engine::TouchPhase::Moved, at(half, 1));
                Ticks(1);
            }
            engine::Input::TouchEvent(100, engine::TouchPhase::Ended, at(to, 0));
            engine::Input::TouchEvent(101, engine::TouchPhase::Ended, at(to, 1));
            Ticks(2);
            return true;
        }
        case K::KeyBack:
            engine::Input::BackKey();
            Ticks(1);
            return true;
        case K::Dump:
            out_ << StateDump::Line() << '\n';
            out_.flush();
            return true;
        case K::Screenshot:
            platform_.Render();
            platform_.Screenshot(c.text);  // headless logs an error line and goes on
            return true;
        case K::Quit:
            quit_ = true;
            return true;
    }
    return true;
}

int ScriptRunner::Run(const ParsedScript& script) {
    if (!script.error.empty()) {
        engine::Log::Errorf("script: {}", script.error);
        return kScriptError;
    }
    for (const ScriptCommand& c : script.commands) {
        if (quit_) break;
        if (!Execute(c)) return kScriptError;
    }
    return 0;
}

}  // namespace app
