/*
 * Builds the state from three fixed keys, then calls the registered sections in order of
 * registration. The section list is process-wide, so a callback must stay callable for as long as
 * dumps are made.
 */
#include "app/core/StateDump.h"

#include <vector>

#include "engine/Time.h"
#include "engine/World.h"

namespace app {
namespace {
std::vector<std::pair<std::string, StateDump::Section>>& Sections() {
    static std::vector<std::pair<std::string, StateDump::Section>> s;
    return s;
}
}  // namespace

// Registering a key again replaces its callback in place, keeping its position in the output.
void StateDump::Register(std::string key, Section section) {
    for (auto& [k, s] : Sections()) {
        if (k == key) {
            s = std::move(section);
            return;
        }
    }
    Sections().emplace_back(std::move(key), std::move(section));
}

nlohmann::ordered_json StateDump::Build() {
    nlohmann::ordered_json j;
    j["tick"] = engine::Time::frameCount;
    j["scene"] = engine::World::Get().CurrentScene();
    j["timeScale"] = engine::Time::timeScale;
    for (auto& [key, section] : Sections()) {
        nlohmann::ordered_json v = section();
        if (!v.is_null()) j[key] = std::move(v);
    }
    return j;
}

std::string StateDump::Line() {
    // An indent of -1 keeps everything on one line, and invalid UTF-8 is replaced instead of
    // throwing.
    return Build().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
