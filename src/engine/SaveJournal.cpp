#include "engine/SaveJournal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/AtomicFile.h"
#include "engine/DamagedCopy.h"
#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;
using Entries = std::map<fs::path, std::string>;  // by path: a stable order to write in

struct JournalState {
    int depth = 0;
    Entries staged;     // collected by the open transaction
    Entries unapplied;  // a committed journal whose files could not all be written yet
    std::vector<std::string> lastCommit;
    int failures = 0;
};

JournalState& State() {
    static JournalState state;
    return state;
}

bool PlainName(std::string_view name) {
    return !name.empty() && name != "." && name.find('/') == std::string_view::npos &&
           name.find("..") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// Removes the journal once every file it names is in place.
void RemoveJournal(const fs::path& journal) {
    if (::unlink(journal.c_str()) != 0 && errno != ENOENT) {
        Log::Errorf("cannot remove {}: {} (it is applied again at the next start, harmlessly)",
                    journal.string(), std::strerror(errno));
        return;
    }
    SyncFolder(journal.parent_path());
}

bool CommitEntries(Entries entries);

bool Commit(Entries entries) {
    const bool ok = CommitEntries(std::move(entries));
    if (!ok) ++State().failures;
    return ok;
}

bool CommitEntries(Entries entries) {
    JournalState& s = State();
    // Whatever an earlier journal could not write yet goes with this one: the journal on disk
    // always holds the newest bytes of every file not yet in place.
    for (auto& [path, bytes] : s.unapplied)
        entries.emplace(path, bytes);
    if (entries.empty()) return true;
    s.lastCommit.clear();
    for (const auto& [path, bytes] : entries)
        s.lastCommit.push_back(path.filename().string());
    const fs::path folder = entries.begin()->first.parent_path();
    bool oneFolder = true;
    for (const auto& [path, bytes] : entries)
        oneFolder = oneFolder && path.parent_path() == folder && PlainName(path.filename().string());
    if (entries.size() == 1 || !oneFolder) {
        // One file is already atomic on its own.
        bool ok = true;
        for (const auto& [path, bytes] : entries)
            ok = AtomicFile::WriteFileAtomic(path, bytes) && ok;
        s.unapplied.clear();
        return ok;
    }
    Json journal = Json::object();
    for (const auto& [path, bytes] : entries)
        journal[path.filename().string()] = bytes;
    const fs::path journalPath = folder / SaveJournal::kFileName;
    if (!AtomicFile::WriteFileAtomic(journalPath,
                                     journal.dump(-1, ' ', false, Json::error_handler_t::replace))) {
        // Nothing was replaced: every file still holds its old, consistent bytes.
        return false;
    }
    bool ok = true;
    for (const auto& [path, bytes] : entries)
        ok = AtomicFile::WriteFileAtomic(path, bytes) && ok;
    if (!ok) {
        s.unapplied = std::move(entries);
        return false;
    }
    s.unapplied.clear();
    RemoveJournal(journalPath);
    return true;
}

}  // namespace

SaveJournal::Transaction::Transaction() {
    ++State().depth;
}

SaveJournal::Transaction::~Transaction() {
    JournalState& s = State();
    if (--s.depth > 0) return;
    // A destructor may not throw: a commit that cannot even be attempted is logged instead.
    try {
        Entries staged = std::move(s.staged);
        s.staged.clear();
        Commit(std::move(staged));
    } catch (const std::exception& e) {
        Log::Errorf("the save could not be committed: {}", e.what());
    }
}

bool SaveJournal::Write(const fs::path& target, std::string_view bytes) {
    JournalState& s = State();
    if (s.depth > 0) {
        s.staged[target] = std::string(bytes);
        return true;
    }
    return Commit(Entries{{target, std::string(bytes)}});
}

std::vector<std::string> SaveJournal::RollForward(const fs::path& folder) {
    std::vector<std::string> applied;
    const fs::path journal = folder / kFileName;
    AtomicFile::RemoveLeftovers(journal);
    std::error_code error;
    std::optional<std::string> text = AtomicFile::ReadWholeFile(journal, &error);
    if (!text) {
        if (error != std::errc::no_such_file_or_directory) DamagedCopy::MoveAside(journal);
        return applied;
    }
    Json parsed = Json::parse(*text, nullptr, false);
    bool readable = parsed.is_object() && !parsed.empty();
    if (readable) {
        for (const auto& [name, bytes] : parsed.items())
            readable = readable && bytes.is_string() && PlainName(name);
    }
    if (!readable) {
        // Written atomically, so this is not a killed save: something else damaged it.
        Log::Errorf("save journal {} is damaged and is not applied", journal.string());
        DamagedCopy::Keep(journal, *text);
        RemoveJournal(journal);
        return applied;
    }
    bool ok = true;
    for (const auto& [name, bytes] : parsed.items()) {
        if (AtomicFile::WriteFileAtomic(folder / name, bytes.get_ref<const std::string&>())) {
            applied.push_back(name);
        } else {
            ok = false;
        }
    }
    if (ok) {
        Log::Infof("an interrupted save was completed from {}", journal.string());
        RemoveJournal(journal);
        JournalState& s = State();
        if (!s.unapplied.empty() && s.unapplied.begin()->first.parent_path() == folder) s.unapplied.clear();
    }
    return applied;
}

int SaveJournal::FailureCount() {
    return State().failures;
}

const std::vector<std::string>& SaveJournal::LastCommit() {
    return State().lastCommit;
}

void SaveJournal::ResetForTests() {
    State() = JournalState{};
}

}  // namespace engine
