#pragma once
#include <string>
#include <string_view>

namespace engine {

// The key-value store of the player's settings and records: strings under string keys, kept as
// one JSON object in "preferences.json" in the data folder. Every change is written at once,
// atomically. A damaged file is logged and read as empty; before the next write it is kept aside
// as "preferences.json.damaged" (".damaged.2" … when earlier copies exist), so nothing the player
// had is silently overwritten.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool HasKey(std::string_view key);
    // Both return whether the file was written; on failure the value is still kept in memory.
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);

    // Reads the file again (start-up, or after the data folder changed). The store also reloads
    // by itself when it finds the data folder has changed.
    static void Reload();
    // Forgets everything in memory; the next use reads the file.
    static void ResetForTests();
};

}  // namespace engine
