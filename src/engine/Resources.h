#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raised when a resource path names nothing. Callers report it with their own message.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the game's files under assets/: the built-in folder, with an optional overlay whose files
// win (tests and modding use it).
class Resources {
public:
    // Built-in assets folder: next to the executable if there is one, else the source tree's.
    static void SetBuiltInRoot(const std::filesystem::path& root);
    static void SetOverlay(const std::filesystem::path& overlay);  // empty path clears it
    static const std::filesystem::path& BuiltInRoot();
    static const std::filesystem::path& Overlay();

    // Finds an assets-relative file ("Parameters/map_0.csv"); the overlay wins.
    static std::optional<std::filesystem::path> Find(std::string_view relativeFile);

    // Text resource by path without extension ("Parameters/map_0"): tries the extensions in order.
    // Throws ResourceError when none exists or it cannot be read.
    static std::string LoadText(std::string_view path, std::initializer_list<std::string_view> extensions = {
                                                           ".csv", ".json", ".txt"});
    static std::optional<std::string> TryLoadText(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions = {
                                                      ".csv", ".json", ".txt"});
    // Reads a file relative to the assets folders, exactly as named.
    static std::optional<std::string> ReadFile(std::string_view relativeFile);

    // Lists file names (relative, with extension) in an assets folder, merged over both roots, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    // Locates assets/ from the executable's path: <exe dir>/assets, then the source tree.
    static void InitFromExecutable(const char* argv0);
};

}  // namespace engine
