/*
 * Chooses the folder for saved data and turns plain file names into paths inside it. An override
 * wins over XDG_DATA_HOME, which wins over HOME, and the choice is made anew on each call.
 */
#include "engine/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path& Override() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    static fs::path folder;
    return folder;
}

// Relative XDG values are ignored, as the XDG base directory rules ask.
std::optional<fs::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

fs::path DefaultFolder() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME")) return *xdg / "cloudkeep";
    if (auto home = AbsoluteFromEnv("HOME")) return *home / ".local" / "share" / "cloudkeep";
    // No home at all (a bare container): keep the data beside the working directory.
    return fs::path("cloudkeep-data");
}

}  // namespace

void DataFolder::SetOverride(const fs::path& folder) {
    Override() = folder;
}

fs::path DataFolder::Path() {
    fs::path folder = Override().empty() ? DefaultFolder() : Override();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Errorf("cannot create the data folder {}: {}", folder.string(), ec.message());
    return folder;
}

std::optional<fs::path> DataFolder::ResolveFile(std::string_view name) {
    // Both kinds of separator are refused, and ".." anywhere, so even "a..b" fails. An embedded
    // NUL would cut the name short in system calls.
    if (name.empty() || name == "." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find("..") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return Path() / fs::path(name);
}

}  // namespace engine
