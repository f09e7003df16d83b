/*
 * Fills strings from the text values of a JSON object. ReadTextSettings fetches the file and hands
 * its text to ParseTextSettings, which writes through the pointers in keys, so these must stay
 * valid during the call.
 */
#include "engine/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

void ReadTextSettings(std::string_view file, std::string_view emptyNote,
                      std::initializer_list<std::pair<const char*, std::string*>> keys) {
    auto text = Resources::ReadFile(file);
    if (!text) {
        Log::Errorf("{} is missing: {}", file, emptyNote);
        return;
    }
    ParseTextSettings(file, *text, emptyNote, keys);
}

void ParseTextSettings(std::string_view file, std::string_view text, std::string_view emptyNote,
                       std::initializer_list<std::pair<const char*, std::string*>> keys) {
    // With exceptions off, bad JSON gives a discarded value, which fails the object test below
    // like an array would.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        Log::Errorf("{} is not a JSON object: {}", file, emptyNote);
        return;
    }
    for (const auto& [key, out] : keys) {
        auto it = json.find(key);
        // Each key stands alone: a missing one or a number is logged and the remaining keys are
        // still read.
        if (it != json.end() && it->is_string()) {
            *out = it->get<std::string>();
        } else {
            Log::Errorf("{} has no text \"{}\"", file, key);
        }
    }
}

}  // namespace engine
