#include "engine/PreferenceStore.h"

#include <filesystem>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DamagedCopy.h"
#include "engine/DataFolder.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/SaveJournal.h"

namespace engine {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
namespace {

struct StoreState {
    bool loaded = false;
    bool damaged = false;                     // the file on disk must be kept aside before it is overwritten
    std::optional<std::string> damagedBytes;  // what it held, when it could be read
    fs::path file;
    Json entries = Json::object();
};

StoreState& State() {
    static StoreState state;
    return state;
}

fs::path CurrentFile() {
    return DataFolder::Path() / PreferenceStore::kFileName;
}

void MarkDamaged(StoreState& s, std::string_view why) {
    s.damaged = true;
    Log::Errorf("preference store damaged, starting empty: {} ({})", s.file.string(), why);
}

void Load(const fs::path& file) {
    StoreState& s = State();
    s = StoreState{};
    s.loaded = true;
    s.file = file;
    // A save killed half-way is completed before anything is read.
    SaveJournal::RollForward(file.parent_path());
    AtomicFile::RemoveLeftovers(file);
    std::error_code error;
    std::optional<std::string> text = AtomicFile::ReadWholeFile(file, &error);
    if (!text) {
        if (error != std::errc::no_such_file_or_directory) MarkDamaged(s, error.message());
        return;
    }
    std::optional<Json> parsed = JsonRecord::Parse(*text);
    s.damagedBytes = *text;
    if (!parsed || !parsed->is_object()) {
        MarkDamaged(s, parsed ? "not a JSON object" : "not JSON");
        return;
    }
    for (auto& [key, value] : parsed->items()) {
        if (value.is_string()) {
            s.entries[key] = std::move(value);
        } else {
            s.damaged = true;
            Log::Errorf("preference store damaged, dropping entry \"{}\" that is not text: {}", key,
                        file.string());
        }
    }
}

StoreState& Loaded() {
    StoreState& s = State();
    fs::path file = CurrentFile();
    if (!s.loaded || s.file != file) Load(file);
    return s;
}

// Moves a damaged file out of the way once, so the player's old data can still be recovered.
bool KeepDamagedAside(StoreState& s) {
    if (!s.damaged) return true;
    // A copy under a fresh name: a second damage never overwrites the first one's copy.
    std::optional<fs::path> kept =
        s.damagedBytes ? DamagedCopy::Keep(s.file, *s.damagedBytes) : DamagedCopy::MoveAside(s.file);
    std::error_code ec;
    if (!kept && fs::exists(s.file, ec)) return false;  // logged; the old file stays as it is
    s.damaged = false;
    s.damagedBytes.reset();
    return true;
}

bool Save(StoreState& s) {
    if (!KeepDamagedAside(s)) return false;
    return SaveJournal::Write(s.file, s.entries.dump(2) + "\n");
}

// JSON text must be UTF-8; refusing a bad key or value here keeps the whole file writable.
bool IsUtf8(std::string_view text) {
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    const Json& entries = Loaded().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return std::string(fallback);
    return it->get<std::string>();
}

bool PreferenceStore::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    StoreState& s = Loaded();
    if (!IsUtf8(key) || !IsUtf8(value)) {
        Log::Errorf("preference \"{}\" not stored: key and value must be UTF-8 text", key);
        return false;
    }
    s.entries[std::string(key)] = std::string(value);
    return Save(s);
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    StoreState& s = Loaded();
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return true;
    s.entries.erase(it);
    return Save(s);
}

void PreferenceStore::Reload() {
    Load(CurrentFile());
}

void PreferenceStore::ResetForTests() {
    State() = StoreState{};
}

}  // namespace engine
