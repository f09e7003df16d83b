/*
 * Plays parsed commands in order against the live game. Run passes each one to Execute, which
 * turns it into input, a scene load or output; commands that need the game to respond then advance
 * it through Ticks. A false from Execute ends the run with the script error status, while quit_,
 * set by a quit command or by the event pump, ends it with status 0. The locator and the mission
 * setter sit in process-wide slots shared by all runners.
 */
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

// The slot is built on first use, so it can be set at any point of start-up. Empty is a valid
// state, which callers test for.
ScriptRunner::Locator& LocatorSlot() {
    static ScriptRunner::Locator l;
    return l;
}
ScriptRunner::MissionSetter& MissionSlot() {
    static ScriptRunner::MissionSetter m;
    return m;
}

}  // namespace

void ScriptRunner::SetLocator(Locator locator) {
    LocatorSlot() = std::move(locator);
}
void ScriptRunner::SetMissionSetter(MissionSetter setter) {
    MissionSlot() = std::move(setter);
}

ScriptRunner::ScriptRunner(Platform& platform, std::function<void()> tick, std::ostream& out)
    : platform_(platform), tick_(std::move(tick)), out_(out) {}

// Events are pumped before the tick, so the tick sees them. When the pump returns false, that tick
// still runs and the loop then ends; once quit_ is set, further calls do nothing.
void ScriptRunner::Ticks(int n) {
    for (int i = 0; i < n && !quit_; ++i) {
        if (!platform_.PumpEvents()) quit_ = true;
        tick_();
    }
}

// Down and up are both sent before any tick, so no frame runs between them. The two ticks let the
// game respond before the next command.
void ScriptRunner::TapAt(engine::Vec2 p) {
    engine::Input::PointerMove(p);
    engine::Input::PointerDown(p);
    engine::Input::PointerUp(p);
    Ticks(2);
}

// The installed locator is asked first, and a name it does not know falls through to the world
// lookup. The point may lie off the screen, so callers check it.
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
            // Half a second owes 30: at speed 1 that is 30 ticks, at speed 3 each pays a third, so
            // 90. The tolerance absorbs the rounding left by repeated subtraction, which could
            // otherwise cost an extra tick.
            while (owed > 1e-6) {
                // Read on each pass, so a speed change during the wait takes effect at once. The
                // floor of 1 prevents a division by zero.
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
            // Checked before the mission is set, so a misspelt name leaves the running mission
            // untouched.
            if (!engine::World::Get().HasScene(c.text)) {
                engine::Log::Errorf("script line {}: no scene named {}", c.line, c.text);
                return false;
            }
            // A battle opened on a mission without a map would stand empty and look like success.
            if (c.mapId && c.text == "Gameplay" &&
                !engine::Resources::Find(fmt::format("Maps/map_{}.json", *c.mapId))) {
                // Map ids count from zero and the message from one: id 0 looks for map_0.json and
                // is reported as mission 1.
                engine::Log::Errorf("script line {}: mission {} has no map to play", c.line, *c.mapId + 1);
                return false;
            }
            if (c.mapId && MissionSlot()) MissionSlot()(*c.mapId);
            // No tick follows, so a script that needs the scene to run must wait or tick next.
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
            // The point is taken at z = 0 and, unlike a named tap, is not compared with the screen
            // edges.
            TapAt(cam->WorldToScreenPoint({static_cast<float>(c.a), static_cast<float>(c.b), 0}));
            return true;
        }
        case K::TapNameIfShown:
        case K::TapName: {
            auto p = Locate(c.text);
            // Exploring tools name objects that may not be there at that moment.
            const bool onScreen =
                p && p->x >= 0 && p->y >= 0 && p->x < engine::Screen::width && p->y < engine::Screen::height;
            // A missing object and one off the screen both count as success here; the plain form
            // below turns each into its own error.
            if (c.kind == K::TapNameIfShown) {
                if (onScreen) TapAt(*p);
                return true;
            }
            if (!p) {
                engine::Log::Errorf("script line {}: no active object named {}", c.line, c.text);
                return false;
            }
            // The upper edges are exclusive: with a width of 800, x = 799 is tapped and x = 800 is
            // an error.
            if (p->x < 0 || p->y < 0 || p->x >= engine::Screen::width || p->y >= engine::Screen::height) {
                engine::Log::Errorf("script line {}: {} is off the screen at ({:.0f}, {:.0f})", c.line,
                                    c.text, p->x, p->y);
                return false;
            }
            TapAt(*p);
            return true;
        }
        // The pointer stays down when this returns, so a press, some moves and a release make a
        // drag, with one tick after each.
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
            // The command carries no position, so the pointer is lifted where it last was.
            engine::Input::PointerUp(engine::Input::mousePosition());
            Ticks(1);
            return true;
        case K::Pinch: {
            Vec2 centre{static_cast<float>(c.a), static_cast<float>(c.b)};
            auto at = [&](float half, int finger) { return centre + Vec2{finger == 0 ? -half : half, 0}; };
            // The script gives full distances between the fingers, but each finger is offset from
            // the centre by half. A pinch from 100 to 300 moves the half from 50 to 150.
            float from = static_cast<float>(c.c) / 2, to = static_cast<float>(c.d) / 2;
            // The same two ids run through Began, Moved and Ended, which ties the events to one
            // pair of fingers.
            engine::Input::TouchEvent(100, engine::TouchPhase::Began, at(from, 0));
            engine::Input::TouchEvent(101, engine::TouchPhase::Began, at(from, 1));
            Ticks(1);
            for (int i = 1; i <= 10; ++i) {
                // Worked out from the start value each time, so rounding does not build up: 50 to
                // 150 gives 60, 70 and so on, reaching 150 at the tenth step.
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
            // Flushed at once, so a program reading the output through a pipe gets the line while
            // the script is still running.
            out_.flush();
            return true;
        case K::Screenshot:
            // Drawn afresh without a tick, so the picture shows the state the previous command
            // left.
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
        // A quit during a command skips the rest and still returns 0. quit_ is not cleared, so a
        // later Run on this runner plays nothing.
        if (quit_) break;
        if (!Execute(c)) return kScriptError;
    }
    return 0;
}

}  // namespace app
