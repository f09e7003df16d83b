/*
 * Turns JSON animation text into a controller whose states, events and triggers refer to each
 * other by index, and keeps loaded controllers in a process-wide cache. Parse works in two passes:
 * it reads the states first, then resolves names to indices, because a state may name one written
 * after it. Faults in single entries are collected as problems, while Load logs them and CheckAll
 * returns them. At run time an animator asks TriggerTarget where to go and KnowsTrigger whether a
 * name is worth an error.
 */
#include "engine/AnimationController.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Cache {
    // A null entry is a remembered failure. The transparent comparator lets a string_view be
    // looked up without building a string.
    std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>> controllers;
    std::filesystem::path overlay;  // the overlay the entries were read under
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string FileOf(std::string_view name) {
    return fmt::format("Animations/{}.json", name);
}

// A number from a field that must be one, else the fallback with a problem noted.
bool ReadNumber(const Json& j, const char* key, float& out, std::vector<std::string>& problems,
                std::string_view where) {
    // A missing key and a bad value both return false and leave `out` untouched, but only the bad
    // value adds a problem. Callers can therefore try one key and then another.
    auto it = j.find(key);
    if (it == j.end()) return false;
    std::optional<float> value = JsonFloat(*it);
    if (!value) {
        problems.push_back(fmt::format("{}: \"{}\" is not a number in range", where, key));
        return false;
    }
    out = *value;
    return true;
}

void ReadTriggers(const Json& j, std::string_view where,
                  std::vector<std::pair<std::string, std::string>>& out, std::vector<std::string>& problems) {
    auto it = j.find("triggers");
    if (it == j.end()) return;
    if (!it->is_object()) {
        problems.push_back(fmt::format("{}: \"triggers\" is not an object of trigger to state", where));
        return;
    }
    for (const auto& [trigger, state] : it->items()) {
        // Null is passed on as an empty state name. That cannot be mistaken for a written one,
        // because an empty string in the file is rejected just below.
        if (state.is_null()) {
            out.emplace_back(trigger, std::string{});  // ignored while in this state
            continue;
        }
        if (!state.is_string() || state.get<std::string>().empty()) {
            problems.push_back(fmt::format("{}: trigger \"{}\" does not name a state", where, trigger));
            continue;
        }
        out.emplace_back(trigger, state.get<std::string>());
    }
}

}  // namespace

// Fails only when the text is not a JSON object, has no filled "states" list, or yields no usable
// state. Lesser faults go to the controller's problem list and the rest is still built.
std::shared_ptr<AnimationController> AnimationController::Parse(std::string_view name, std::string_view text,
                                                                std::string* error) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    auto fail = [&](std::string why) -> std::shared_ptr<AnimationController> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (root.is_discarded()) return fail("not valid JSON");
    if (!root.is_object()) return fail("not a JSON object");
    auto statesIt = root.find("states");
    if (statesIt == root.end() || !statesIt->is_array() || statesIt->empty()) {
        return fail("no \"states\" list");
    }

    auto c = std::make_shared<AnimationController>();
    c->name_.assign(name);
    auto& problems = c->problems_;
    // Runs parallel to states_: entry i holds the unresolved triggers of state i until all names
    // are known.
    std::vector<std::vector<std::pair<std::string, std::string>>> stateTriggers;

    for (const Json& js : *statesIt) {
        // The contains test must come before the lookup, since operator[] on a const object
        // requires the key to exist.
        if (!js.is_object() || !js.contains("name") || !js["name"].is_string()) {
            problems.push_back("a state without a name is left out");
            continue;
        }
        State s;
        s.name = js["name"].get<std::string>();
        const std::string where = fmt::format("state \"{}\"", s.name);
        // The first state of a name wins, which keeps FindState unambiguous.
        if (c->FindState(s.name) >= 0) {
            problems.push_back(where + ": a second state of that name is left out");
            continue;
        }
        if (auto it = js.find("frames"); it != js.end()) {
            if (!it->is_array()) problems.push_back(where + ": \"frames\" is not a list");
            // A value that is not a list is walked as an empty one, leaving the state without
            // frames.
            for (const Json& f : it->is_array() ? *it : Json::array()) {
                if (f.is_string()) {
                    s.frames.push_back(f.get<std::string>());
                } else {
                    problems.push_back(where + ": a frame that is not a sprite name is left out");
                }
            }
        }
        float length = 0, fps = 0;
        // "length" takes precedence over "fps". A length of 0 or less keeps the default 1 s
        // without trying "fps", but one that is not a number falls through to it.
        if (ReadNumber(js, "length", length, problems, where)) {
            if (length > 0) {
                s.length = length;
            } else {
                problems.push_back(fmt::format("{}: length {} is not above 0", where, length));
            }
        } else if (ReadNumber(js, "fps", fps, problems, where)) {
            if (fps > 0 && !s.frames.empty()) {
                // Two frames at 4 fps last 0.5 s.
                s.length = static_cast<float>(s.frames.size()) / fps;
            } else {
                problems.push_back(where + ": \"fps\" needs frames and a rate above 0");
            }
        } else {
            problems.push_back(where + ": has neither \"length\" nor \"fps\" (1 s is used)");
        }
        if (auto it = js.find("loop"); it != js.end()) {
            if (it->is_boolean()) {
                s.loop = it->get<bool>();
            } else {
                problems.push_back(where + ": \"loop\" is not true or false");
            }
        }
        if (auto it = js.find("next"); it != js.end()) {
            if (it->is_string()) {
                s.next = it->get<std::string>();
            } else {
                problems.push_back(where + ": \"next\" does not name a state");
            }
        }
        // Events are read after frames and length, because their times are worked out from and
        // checked against both.
        if (auto it = js.find("events"); it != js.end() && it->is_array()) {
            for (const Json& je : *it) {
                if (!je.is_object() || !je.contains("call") || !je["call"].is_string() ||
                    je["call"].get<std::string>().empty()) {
                    problems.push_back(where + ": an event without an operation to call is left out");
                    continue;
                }
                Event e;
                e.call = je["call"].get<std::string>();
                const std::string ewhere = fmt::format("{}: event \"{}\"", where, e.call);
                float time = 0, frame = 0;
                if (ReadNumber(je, "time", time, problems, ewhere)) {
                    e.time = time;
                } else if (ReadNumber(je, "frame", frame, problems, ewhere)) {
                    // This also guards the division below: a state without frames has no valid
                    // frame number, so its count of 0 is never divided by.
                    if (frame < 0 || frame >= static_cast<float>(s.frames.size())) {
                        problems.push_back(fmt::format("{}: frame {} is not one of the state's {} frames",
                                                       ewhere, frame, s.frames.size()));
                        continue;
                    }
                    // Frame 2 of 3 in a 0.45 s state starts at 0.45 * 2 / 3 = 0.3 s.
                    e.time = s.length * frame / static_cast<float>(s.frames.size());
                } else {
                    problems.push_back(ewhere + ": has neither \"time\" nor \"frame\" and is left out");
                    continue;
                }
                // An event exactly at the end is kept, and the small margin allows for rounding.
                if (e.time < 0 || e.time > s.length + 1e-6f) {
                    problems.push_back(fmt::format("{}: at {} s, outside the state's {} s, is left out",
                                                   ewhere, e.time, s.length));
                    continue;
                }
                s.events.push_back(std::move(e));
            }
        } else if (it != js.end()) {
            problems.push_back(where + ": \"events\" is not a list");
        }
        // Animator::Step stops at the first event beyond its time span, so events must be in time
        // order. The stable sort keeps file order among equal times.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        // Added only for states that are kept; a skipped state must not add an entry, or the
        // indices would drift apart.
        stateTriggers.emplace_back();
        ReadTriggers(js, where, stateTriggers.back(), problems);
        c->states_.push_back(std::move(s));
    }
    if (c->states_.empty()) return fail("no usable state");

    // Names resolve once every state is known.
    for (size_t i = 0; i < c->states_.size(); ++i) {
        State& s = c->states_[i];
        const std::string where = fmt::format("state \"{}\"", s.name);
        if (!s.next.empty()) {
            // An index of -1 means no successor, so the state holds its last frame when it ends.
            s.nextIndex = c->FindState(s.next);
            if (s.nextIndex < 0) {
                problems.push_back(fmt::format("{}: next state \"{}\" does not exist", where, s.next));
            } else if (s.loop) {
                problems.push_back(
                    fmt::format("{}: loops, so its next state \"{}\" is never reached", where, s.next));
                s.nextIndex = -1;
            }
        }
        for (auto& [trigger, target] : stateTriggers[i]) {
            if (target.empty()) {
                // Stored rather than dropped, so that TriggerTarget stops here instead of going on
                // to the controller's own triggers.
                s.triggers.emplace_back(trigger, kIgnored);
                continue;
            }
            int t = c->FindState(target);
            if (t < 0) {
                // The mapping is left out, so in this state the trigger falls back to the
                // controller-wide one, if there is one.
                problems.push_back(fmt::format("{}: trigger \"{}\" leads to \"{}\", which does not exist",
                                               where, trigger, target));
            } else {
                s.triggers.emplace_back(trigger, t);
            }
        }
    }
    std::vector<std::pair<std::string, std::string>> triggers;
    ReadTriggers(root, "controller", triggers, problems);
    for (auto& [trigger, target] : triggers) {
        // There is no outer mapping to block at this level, so null has no meaning here.
        if (target.empty()) {
            problems.push_back(
                fmt::format("trigger \"{}\" leads nowhere (null only blocks a trigger in a state)", trigger));
            continue;
        }
        int t = c->FindState(target);
        if (t < 0) {
            problems.push_back(
                fmt::format("trigger \"{}\" leads to \"{}\", which does not exist", trigger, target));
        } else {
            c->triggers_.emplace_back(trigger, t);
        }
    }
    // A missing "default" is not a problem: default_ stays 0, the first state kept.
    if (auto it = root.find("default"); it != root.end()) {
        int d = it->is_string() ? c->FindState(it->get<std::string>()) : -1;
        if (d < 0) {
            problems.push_back(
                fmt::format("default state {} does not exist; the first state is used", it->dump()));
        } else {
            c->default_ = d;
        }
    }
    return c;
}

// Returns the cached entry if there is one, otherwise reads, parses and logs. The result is
// shared, so a controller already handed out outlives the clearing of the cache.
std::shared_ptr<const AnimationController> AnimationController::Load(std::string_view name) {
    Cache& cache = TheCache();
    // Checked before the lookup, so an entry read under the previous overlay is never returned.
    if (cache.overlay != Resources::Overlay()) {
        // Another overlay may hold other files of the same names.
        cache.controllers.clear();
        cache.overlay = Resources::Overlay();
    }
    if (auto it = cache.controllers.find(name); it != cache.controllers.end()) return it->second;

    const std::string file = FileOf(name);
    std::shared_ptr<const AnimationController> result;
    if (auto text = Resources::ReadFile(file)) {
        std::string error;
        auto parsed = Parse(name, *text, &error);
        if (!parsed) {
            Log::Errorf("Animation controller {} cannot be used: {}", file, error);
        } else {
            for (const std::string& p : parsed->Problems())
                Log::Errorf("Animation controller {}: {}", file, p);
            result = std::move(parsed);
        }
    } else {
        Log::Errorf("Animation controller {} does not exist", file);
    }
    // Failures are stored as null too, so a missing or broken file is not read and logged again
    // until the cache is cleared.
    cache.controllers.emplace(std::string(name), result);
    return result;
}

// Bypasses the cache in both directions and logs nothing itself; problems are only returned to the
// caller.
std::vector<std::string> AnimationController::CheckAll() {
    std::vector<std::string> problems;
    for (const std::string& file : Resources::List("Animations", ".json")) {
        const std::string path = "Animations/" + file;
        const std::string name = std::filesystem::path(file).stem().string();
        auto text = Resources::ReadFile(path);
        if (!text) {
            problems.push_back(path + ": cannot be read");
            continue;
        }
        std::string error;
        auto c = Parse(name, *text, &error);
        if (!c) {
            problems.push_back(path + ": " + error);
            continue;
        }
        for (const std::string& p : c->Problems())
            problems.push_back(path + ": " + p);
    }
    return problems;
}

void AnimationController::ClearCache() {
    TheCache().controllers.clear();
}

// Exact, case-sensitive match by linear search, with -1 for no match. Parse also relies on it to
// detect duplicates while the list is still growing.
int AnimationController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// A `from` outside the state range, such as -1 before any state plays, skips straight to the
// controller's triggers.
int AnimationController::TriggerTarget(int from, std::string_view trigger) const {
    if (from >= 0 && from < StateCount()) {
        for (const auto& [name, target] : states_[static_cast<size_t>(from)].triggers) {
            // A blocked trigger returns -1 at once; falling through would let the controller's
            // mapping undo the block.
            if (name == trigger) return target == kIgnored ? -1 : target;
        }
    }
    for (const auto& [name, target] : triggers_) {
        if (name == trigger) return target;
    }
    return -1;
}

bool AnimationController::KnowsTrigger(std::string_view trigger) const {
    // State -1 has no mapping of its own, so this asks about the controller's triggers alone.
    if (TriggerTarget(-1, trigger) >= 0) return true;
    for (const State& s : states_) {
        for (const auto& [name, target] : s.triggers) {
            (void)target;
            // A blocked mapping counts as known, so Animator::SetTrigger ignores such a trigger
            // quietly instead of logging an error.
            if (name == trigger) return true;
        }
    }
    return false;
}

}  // namespace engine
