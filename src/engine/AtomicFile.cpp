/*
 * Saves a whole file by filling a hidden sibling, flushing it and renaming it over the target,
 * reads a regular file back in full, and clears siblings that a killed save left behind. Saving
 * and clearing build the sibling's name through one helper, so a change to the name must keep both
 * matching. The functions hold no state between calls.
 */
#include "engine/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// ".name.tmp.XXXXXX": hidden, and clearly tied to the file it will replace.
std::string TempPrefix(const fs::path& target) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "literal" + std::string.
    std::string prefix = ".";
    prefix += target.filename().string();
    prefix += ".tmp.";
    return prefix;
}

// A single write may take fewer bytes than offered, so the view shrinks by what was taken: of 10
// bytes with 4 accepted, the next round offers the last 6. EINTR means a signal came before any
// byte went out, so the same bytes are offered again.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

int FsyncRetry(int fd) {
    int r;
    do {
        r = ::fsync(fd);
    } while (r != 0 && errno == EINTR);
    return r;
}

// A rename changes the folder's entries, not the file's data, so the folder needs its own sync for
// the new name to last.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int r = FsyncRetry(fd);
    // Some file systems cannot sync a folder; the rename itself has still happened.
    bool ok = r == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(fd);
    return ok;
}

}  // namespace

bool AtomicFile::WriteFileAtomic(const fs::path& target, std::string_view bytes) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // The temporary file shares the target's folder because rename cannot move a file between file
    // systems.
    std::string templ = (folder / (TempPrefix(target) + "XXXXXX")).string();
    // mkostemp replaces the X's in place, so it needs a writable, null-terminated buffer, which
    // then holds the real path for rename and unlink.
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');

    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        Log::Errorf("cannot create a temporary file for {}: {}", target.string(), std::strerror(errno));
        return false;
    }
    // Names the first step that failed; null means all went well so far, and the rename depends on
    // that.
    const char* step = nullptr;
    if (!WriteAll(fd, bytes)) {
        step = "write";
    } else if (FsyncRetry(fd) != 0) {
        step = "sync";
    }
    // close may overwrite errno, so the cause of a failed write or sync is kept first.
    int savedErrno = errno;
    if (::close(fd) != 0 && step == nullptr) {
        step = "close";
        savedErrno = errno;
    }
    // Comes after the sync, or a crash could leave the target's name on data that never reached
    // the disk.
    if (step == nullptr && ::rename(name.data(), target.c_str()) != 0) {
        step = "rename";
        savedErrno = errno;
    }
    if (step != nullptr) {
        Log::Errorf("cannot save {} ({} failed): {}", target.string(), step, std::strerror(savedErrno));
        ::unlink(name.data());
        return false;
    }
    if (!SyncFolder(folder)) {
        // The new bytes are in place; only their survival of a power cut is in doubt.
        Log::Errorf("saved {} but cannot sync its folder: {}", target.string(), std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::ReadWholeFile(const fs::path& path, std::error_code* error) {
    // The one way out for failures: err must be an errno value copied before close, which may
    // change it.
    auto fail = [&](int err) -> std::optional<std::string> {
        if (error != nullptr) *error = std::error_code(err, std::generic_category());
        if (err != ENOENT) Log::Errorf("cannot read {}: {}", path.string(), std::strerror(err));
        return std::nullopt;
    };
    // Non-blocking so that a pipe put in place of a save file cannot hang the game.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(errno);
    // Asks the open descriptor rather than the path, so the file checked is the file read.
    struct stat st {};
    int statError = 0;
    if (::fstat(fd, &st) != 0) {
        statError = errno;
    } else if (S_ISDIR(st.st_mode)) {
        statError = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        statError = EINVAL;
    }
    if (statError != 0) {
        ::close(fd);
        return fail(statError);
    }
    std::string out;
    // The size is only a hint to avoid regrowth; the loop reads until read returns 0, even if the
    // file has changed length.
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return fail(err);
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (error != nullptr) error->clear();
    return out;
}

// Must not run during a save of the same target, as that save's temporary file matches the pattern
// too.
void AtomicFile::RemoveLeftovers(const fs::path& target) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The prefix plus mkstemp's six characters, nothing else.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            // Kept apart from ec, so a file that cannot be removed does not end the scan.
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace engine
