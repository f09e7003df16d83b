#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

// The state as one JSON object, for the automation script's `dump`. Subsystems add their own
// sections; a section whose system does not exist yet is simply absent.
class StateDump {
public:
    using Section = std::function<nlohmann::ordered_json()>;  // null json: leave the key out
    static void Register(std::string key, Section section);
    static nlohmann::ordered_json Build();
    static std::string Line();  // Build() as one line
};

}  // namespace app
