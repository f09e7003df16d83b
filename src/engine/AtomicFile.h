#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Whole-file reads and crash-safe whole-file writes for the player's saved data.
class AtomicFile {
public:
    // Writes bytes to a temporary file beside the target, syncs it, renames it over the target and
    // syncs the folder, so that after a crash at any moment the target holds either its old bytes
    // or the new ones. On failure the error is logged, the temporary file is removed and the old
    // file is left untouched.
    static bool WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes);

    // The file's bytes, or nothing when it is missing or cannot be read. A missing file is not
    // logged (it is the first run); other failures are. `error`, when given, receives the cause
    // (std::errc::no_such_file_or_directory for a missing file).
    static std::optional<std::string> ReadWholeFile(const std::filesystem::path& path,
                                                    std::error_code* error = nullptr);

    // Removes temporary files a killed write of `target` left behind.
    static void RemoveLeftovers(const std::filesystem::path& target);
};

}  // namespace engine
