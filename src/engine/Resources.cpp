/*
 * Resolves asset names against two process-wide roots and reads the files found. ReadFile goes
 * through Find, which checks the name and tries the overlay before the built-in root; TryLoadText
 * calls ReadFile once per extension, and LoadText turns its empty result into an exception.
 * Nothing is cached, so a changed root applies from the next call.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct Roots {
    fs::path builtIn = CK_SOURCE_ASSETS_DIR;
    fs::path overlay;
};

Roots& R() {
    static Roots r;
    return r;
}

std::optional<std::string> Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // An empty file sets the fail bit on ss, not on in, so it comes back as empty text rather than
    // as a failure.
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// Resource paths come from tables and scripts: keep them inside the assets folders.
bool SafeRelative(std::string_view rel) {
    fs::path p(rel);
    if (p.is_absolute() || rel.empty()) return false;
    // Compares whole path parts: "a..b.csv" passes, while "a/../b.csv" is refused even though it
    // would stay inside.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void Resources::SetBuiltInRoot(const fs::path& root) {
    R().builtIn = root;
}
void Resources::SetOverlay(const fs::path& overlay) {
    R().overlay = overlay;
}
const fs::path& Resources::BuiltInRoot() {
    return R().builtIn;
}
const fs::path& Resources::Overlay() {
    return R().overlay;
}

std::optional<fs::path> Resources::Find(std::string_view relativeFile) {
    if (!SafeRelative(relativeFile)) return std::nullopt;
    std::error_code ec;
    if (!R().overlay.empty()) {
        fs::path p = R().overlay / relativeFile;
        // With the error code, a missing file gives false instead of throwing, and the search goes
        // on to the built-in root.
        if (fs::is_regular_file(p, ec)) return p;
    }
    fs::path p = R().builtIn / relativeFile;
    if (fs::is_regular_file(p, ec)) return p;
    return std::nullopt;
}

std::optional<std::string> Resources::ReadFile(std::string_view relativeFile) {
    auto p = Find(relativeFile);
    if (!p) return std::nullopt;
    return Slurp(*p);
}

std::optional<std::string> Resources::TryLoadText(std::string_view path,
                                                  std::initializer_list<std::string_view> extensions) {
    // Extension order outranks the roots: a built-in .csv is taken before an overlay .json of the
    // same name.
    for (std::string_view ext : extensions) {
        std::string file(path);
        file += ext;
        if (auto text = ReadFile(file)) return text;
    }
    return std::nullopt;
}

std::string Resources::LoadText(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (auto text = TryLoadText(path, extensions)) return std::move(*text);
    throw ResourceError("no text resource at " + std::string(path));
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set both sorts the names and merges a file present in both roots into one entry.
    std::set<std::string> names;
    for (const fs::path& root : {R().builtIn, R().overlay}) {
        if (root.empty()) continue;
        std::error_code ec;
        fs::path dir = root / folder;
        if (!fs::is_directory(dir, ec)) continue;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            // The extension must include its dot, as in ".csv"; subfolders are not searched.
            if (entry.is_regular_file(ec) && entry.path().extension() == extension) {
                names.insert(entry.path().filename().string());
            }
        }
    }
    return {names.begin(), names.end()};
}

void Resources::InitFromExecutable(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    // Used where /proc/self/exe cannot be resolved. Success clears ec; without argv0 it stays set,
    // which keeps the check below from accepting an "assets" folder in the working directory.
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    fs::path beside = exe.parent_path() / "assets";
    if (!ec && fs::is_directory(beside, ec)) {
        R().builtIn = beside;
        return;
    }
    R().builtIn = CK_SOURCE_ASSETS_DIR;
}

}  // namespace engine
