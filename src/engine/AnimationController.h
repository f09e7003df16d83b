#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Animation data of one kind of object, from assets/Animations/<name>.json:
//
//   {
//     "default": "idle",
//     "states": [
//       {"name": "idle", "frames": ["archer_idle_0", "archer_idle_1"], "fps": 4, "loop": true},
//       {"name": "fire_down", "frames": ["archer_down_0", "archer_down_1", "archer_down_2"],
//        "length": 0.45, "next": "idle",
//        "events": [{"time": 0.3, "call": "FireDown"}]}
//     ],
//     "triggers": {"fire down": "fire_down"}
//   }
//
// A state lasts `length` seconds, or frames ÷ `fps`; its frames share that time evenly. A state
// that does not loop plays `next` when it ends, or holds its last frame. Events call a named
// operation at a time in seconds ("time") or at the start of a frame ("frame", counted from 0).
// Triggers lead to states from anywhere; a state's own "triggers" win while it plays, and null
// there blocks a trigger in that state (a dying enemy ignores "move_left"). "default"
// (or else the first state) is where an animator starts.
class AnimationController {
public:
    struct Event {
        float time = 0;
        std::string call;
    };
    struct State {
        std::string name;
        std::vector<std::string> frames;
        float length = 1;
        bool loop = false;
        std::string next;
        int nextIndex = -1;
        std::vector<Event> events;                          // by time, then as written
        std::vector<std::pair<std::string, int>> triggers;  // kIgnored: blocked in this state
    };
    static constexpr int kIgnored = -2;

    // The controller "Animations/<name>", read once and kept. Null when the file is missing or is
    // not a controller, with an error naming the file (once). Content problems of a readable file
    // are logged once too, and what they touch is left out.
    static std::shared_ptr<const AnimationController> Load(std::string_view name);
    // Reads controller text. Null, with `error` set, when it cannot make a controller at all.
    static std::shared_ptr<AnimationController> Parse(std::string_view name, std::string_view text,
                                                      std::string* error);
    // Every controller under assets/Animations, read afresh: one line per problem, naming the file.
    static std::vector<std::string> CheckAll();
    static void ClearCache();

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& Problems() const { return problems_; }
    int StateCount() const { return static_cast<int>(states_.size()); }
    const State& StateAt(int index) const { return states_[static_cast<size_t>(index)]; }
    int FindState(std::string_view name) const;
    int DefaultState() const { return default_; }
    // Where a trigger leads from state `from`: that state's own mapping first, then the
    // controller's; -1 when neither has it.
    int TriggerTarget(int from, std::string_view trigger) const;
    // Whether any mapping of this controller names the trigger.
    bool KnowsTrigger(std::string_view trigger) const;

private:
    std::string name_;
    std::vector<State> states_;
    std::vector<std::pair<std::string, int>> triggers_;
    std::vector<std::string> problems_;
    int default_ = 0;
};

}  // namespace engine
