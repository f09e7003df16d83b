/*
 * Creates a uniquely named directory and makes it the engine's resource overlay, remembering the
 * one that was set before. Nested objects work if they are destroyed in reverse order, since each
 * puts back what it found.
 */
#include "support/TempOverlay.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Resources.h"

namespace cktest {
namespace fs = std::filesystem;

TempOverlay::TempOverlay() : previous_(engine::Resources::Overlay()) {
    std::string templ = (fs::temp_directory_path() / "ck-assets-XXXXXX").string();
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name.data();
    engine::Resources::SetOverlay(path_);
}

TempOverlay::~TempOverlay() {
    engine::Resources::SetOverlay(previous_);
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void TempOverlay::Write(std::string_view relativeFile, std::string_view text) const {
    fs::path file = path_ / relativeFile;
    // Parent folders are made first because opening a stream does not create them.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Also catches a file that failed to open, since the stream stays failed.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void TempOverlay::Remove(std::string_view relativeFile) const {
    // With the error code, removing a file that isn't there passes silently.
    std::error_code ec;
    fs::remove(path_ / relativeFile, ec);
}

}  // namespace cktest
