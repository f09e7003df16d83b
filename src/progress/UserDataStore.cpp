#include "progress/UserDataStore.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DamagedCopy.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/SaveJournal.h"
#include "progress/SaveFormat.h"

namespace Data {
namespace fs = std::filesystem;
using engine::AtomicFile;
namespace Log = engine::Log;
namespace {

// The text a damaged store held, short enough for one log line.
std::string Excerpt(std::string_view text) {
    constexpr size_t kMax = 120;
    std::string out(text.substr(0, kMax));
    if (text.size() > kMax) out += "…";
    return out;
}

fs::path FilePath(std::string_view name) {
    return engine::DataFolder::Path() / name;
}

enum class FileRead { Missing, Failed, Read };

// Missing is a first run; any other failure is logged by the reader and changes nothing.
FileRead ReadSaveFile(const fs::path& path, std::string& text) {
    // A save killed half-way is completed before anything is read; the preference store reads
    // again if the completed save touched it.
    for (const std::string& name : engine::SaveJournal::RollForward(path.parent_path())) {
        if (name == engine::PreferenceStore::kFileName) engine::PreferenceStore::Reload();
    }
    AtomicFile::RemoveLeftovers(path);
    std::error_code error;
    std::optional<std::string> bytes = AtomicFile::ReadWholeFile(path, &error);
    if (bytes) {
        text = std::move(*bytes);
        return FileRead::Read;
    }
    return error == std::errc::no_such_file_or_directory ? FileRead::Missing : FileRead::Failed;
}

// A preference entry: empty text is a first run; damaged text is logged and is one too. Either
// way the damaged text is kept in the data folder as "<key>.damaged…" before anything replaces it.
bool ReadEntry(std::string_view key, const SaveFormat::RecordRead& read, const std::string& text) {
    if (read.problem.empty()) return read.applied;
    if (!read.applied) {
        Log::Errorf("saved entry \"{}\" is damaged ({}), starting it afresh: {}", key, read.problem,
                    Excerpt(text));
    } else {
        Log::Errorf("saved entry \"{}\" partly unusable, repaired ({}): {}", key, read.problem,
                    Excerpt(text));
    }
    engine::DamagedCopy::Keep(FilePath(key), text);
    return read.applied;
}

}  // namespace

void UserDataStore::ReadUserData(UserData& user) {
    const std::string text = engine::PreferenceStore::GetString(kUserDataKey);
    SaveFormat::RecordRead read = SaveFormat::ReadUserDataJson(text, user);
    if (!ReadEntry(kUserDataKey, read, text)) {
        user.gem = SaveFormat::kFirstRunGems;
        WriteUserData(user);
    } else if (!read.problem.empty()) {
        WriteUserData(user);  // store the repaired values, not the text that needed repair
    }
}

bool UserDataStore::WriteUserData(const UserData& user) {
    return engine::PreferenceStore::SetString(kUserDataKey, SaveFormat::UserDataJson(user));
}

void UserDataStore::ReadMissionData(UserData& user) {
    const fs::path path = FilePath(kMissionFile);
    std::string text;
    switch (ReadSaveFile(path, text)) {
        case FileRead::Missing:
            engine::SaveJournal::Write(path, SaveFormat::FirstRunMissionText());
            return;
        case FileRead::Failed:
            return;
        case FileRead::Read:
            break;
    }
    SaveFormat::MissionRead read = SaveFormat::ReadMissionText(text);
    user.UserDataMission.Data = std::move(read.data);
    if (!read.problem.empty()) {
        Log::Errorf("saved file {} is damaged ({}), repaired: {}", path.string(), read.problem,
                    Excerpt(text));
        engine::DamagedCopy::Keep(path, text);
        WriteMissionData(user);
    }
}

bool UserDataStore::WriteMissionData(const UserData& user) {
    return engine::SaveJournal::Write(FilePath(kMissionFile),
                                      SaveFormat::MissionText(user.UserDataMission.Data));
}

void UserDataStore::ReadItemData(UserData& user) {
    const fs::path path = FilePath(kItemFile);
    std::vector<int32_t>& quantities = user.UserItemData.quantityOfItem;
    std::string text;
    switch (ReadSaveFile(path, text)) {
        case FileRead::Missing: {
            // Memory follows only a file that was made: a failed write leaves both as they were.
            const std::vector<int32_t> firstRun(UserData::kItemCount, SaveFormat::kFirstRunItemQuantity);
            if (engine::SaveJournal::Write(path, SaveFormat::ItemText(firstRun))) quantities = firstRun;
            return;
        }
        case FileRead::Failed:
            return;
        case FileRead::Read:
            break;
    }
    SaveFormat::ItemRead read = SaveFormat::ReadItemText(text, quantities);
    quantities = std::move(read.quantities);
    if (!read.problem.empty()) {
        Log::Errorf("saved file {} is damaged ({}), repaired: {}", path.string(), read.problem,
                    Excerpt(text));
        engine::DamagedCopy::Keep(path, text);
        WriteItemData(user);
    }
}

bool UserDataStore::WriteItemData(const UserData& user) {
    return engine::SaveJournal::Write(FilePath(kItemFile),
                                      SaveFormat::ItemText(user.UserItemData.quantityOfItem));
}

bool UserDataStore::ReadConfigData(ConfigRecord& config) {
    const std::string text = engine::PreferenceStore::GetString(kConfigKey);
    SaveFormat::RecordRead read = SaveFormat::ReadConfigJson(text, config);
    return ReadEntry(kConfigKey, read, text);
}

bool UserDataStore::WriteConfigData(const ConfigRecord& config) {
    return engine::PreferenceStore::SetString(kConfigKey, SaveFormat::ConfigJson(config));
}

}  // namespace Data
