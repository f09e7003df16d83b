#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Keeps the bytes of a damaged save beside it before a repair overwrites them: as
// "<file>.damaged", or ".damaged.2", ".damaged.3" … when earlier copies exist, so no repair ever
// overwrites a copy an earlier one kept.
class DamagedCopy {
public:
    // The path of the new copy, written and synced; nothing (and a log line) when it cannot be.
    static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file,
                                                     std::string_view bytes);
    // For a file that cannot be read: the file itself moved to the next free copy name.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);
};

}  // namespace engine
