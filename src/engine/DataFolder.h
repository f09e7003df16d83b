#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The player's data folder: where the preference store and the saved files live.
// `--data-dir DIR` overrides it; otherwise $XDG_DATA_HOME/cloudkeep, else ~/.local/share/cloudkeep.
class DataFolder {
public:
    // An empty path clears the override.
    static void SetOverride(const std::filesystem::path& folder);

    // The folder, created on demand. A folder that cannot be created is logged; the path is
    // still returned so that the writes that follow fail (and log) on their own.
    static std::filesystem::path Path();

    // Path()/name for a plain file name; names that could leave the folder are refused.
    static std::optional<std::filesystem::path> ResolveFile(std::string_view name);
};

}  // namespace engine
