/*
 * Gives a test its own data folder by creating a uniquely named directory and pointing the
 * engine's global override at it, then undoing both on destruction. The override and the stores
 * are shared by the whole process, so two of these objects should not overlap.
 */
#include "support/TempDataFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/DataFolder.h"
#include "engine/PreferenceStore.h"
#include "engine/SaveJournal.h"

namespace cktest {
namespace fs = std::filesystem;

TempDataFolder::TempDataFolder() {
    std::string templ = (fs::temp_directory_path() / "ck-data-XXXXXX").string();
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    // mkdtemp replaces the X's in place, hence the writable, null-terminated copy of the template.
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name.data();
    engine::DataFolder::SetOverride(path_);
    engine::PreferenceStore::ResetForTests();
    engine::SaveJournal::ResetForTests();
}

TempDataFolder::~TempDataFolder() {
    // The stores are reset while the override still stands and the folder still exists.
    engine::PreferenceStore::ResetForTests();
    engine::SaveJournal::ResetForTests();
    engine::DataFolder::SetOverride({});
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

void TempDataFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so use Exists to tell it from an empty
// one.
std::string TempDataFolder::Read(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool TempDataFolder::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::exists(File(name), ec);
}

std::string TempDataFolder::Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order; sorting makes the result comparable with a fixed
    // string.
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ' ';
        out += n;
    }
    return out;
}

}  // namespace cktest
