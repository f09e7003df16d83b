#include "engine/DamagedCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Far more copies than a player's folder will ever hold; the search stops there.
constexpr int kMaxCopies = 10000;

bool WriteAllAndSync(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return ::fsync(fd) == 0 || errno == EINVAL;
}

fs::path CopyName(const fs::path& file, int n) {
    fs::path copy = file;
    copy += n == 1 ? std::string(".damaged") : ".damaged." + std::to_string(n);
    return copy;
}

}  // namespace

std::optional<fs::path> DamagedCopy::MoveAside(const fs::path& file) {
    for (int n = 1; n <= kMaxCopies; ++n) {
        const fs::path copy = CopyName(file, n);
        // Never onto an existing name; where the file system cannot promise that, a hard link
        // (which cannot replace a name either) and then the old name let go.
        int moved = ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL && (moved = ::link(file.c_str(), copy.c_str())) == 0)
            ::unlink(file.c_str());
        if (moved == 0) {
            Log::Infof("damaged {} kept as {}", file.string(), copy.string());
            return copy;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return std::nullopt;
        Log::Errorf("cannot keep the damaged {} aside as {}: {}", file.string(), copy.string(),
                    std::strerror(errno));
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<fs::path> DamagedCopy::Keep(const fs::path& file, std::string_view bytes) {
    for (int n = 1; n <= kMaxCopies; ++n) {
        const fs::path copy = CopyName(file, n);
        // O_EXCL: an existing copy is never opened, let alone overwritten.
        const int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) {
            Log::Errorf("cannot keep the damaged {} aside as {}: {}", file.string(), copy.string(),
                        std::strerror(errno));
            return std::nullopt;
        }
        const bool ok = WriteAllAndSync(fd, bytes);
        const int error = errno;
        ::close(fd);
        if (!ok) {
            Log::Errorf("cannot keep the damaged {} aside as {}: {}", file.string(), copy.string(),
                        std::strerror(error));
            ::unlink(copy.c_str());
            return std::nullopt;
        }
        Log::Infof("damaged {} kept as {}", file.string(), copy.string());
        return copy;
    }
    Log::Errorf("cannot keep the damaged {} aside: {} copies are there already", file.string(), kMaxCopies);
    return std::nullopt;
}

}  // namespace engine
