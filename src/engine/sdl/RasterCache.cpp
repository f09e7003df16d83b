/*
 * Maps an SVG's bytes and a pixel size to a file name, and moves raw RGBA rows between that file
 * and an SDL surface. Load and Store share the name and the 16-byte header, so a change to the
 * layout must be made in both. Both run PruneOnce before they touch a file, and Load stamps each
 * file it uses, which gives PruneOnce its order. A file system error ends as a miss or as a
 * picture not stored; the caller is not told.
 */
#include "engine/sdl/RasterCache.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace engine::sdl {
namespace {

constexpr std::array<char, 8> kMagic{'C', 'K', 'R', 'G', 'B', 'A', '1', '\n'};
// The two sizes are 32-bit integers in the machine's own byte order, width at offset 8 and height
// at 12.
constexpr size_t kHeader = 16;  // magic, width, height

// The result is part of the file names on disk, so changing either constant makes every stored
// picture a miss.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

struct File {
    std::FILE* f;
    explicit File(std::FILE* file) : f(file) {}
    ~File() {
        if (f) std::fclose(f);
    }
};

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path RasterCache::FileFor(std::string_view svg, int w, int h) const {
    return folder_ / fmt::format("{:016x}-{}x{}.rgba", Fnv1a(svg), w, h);
}

SDL_Surface* RasterCache::Load(std::string_view svg, int w, int h) {
    if (!Enabled() || w <= 0 || h <= 0) return nullptr;
    PruneOnce();
    const std::filesystem::path path = FileFor(svg, w, h);
    File in(std::fopen(path.c_str(), "rb"));
    if (!in.f) return nullptr;
    std::array<char, kHeader> header{};
    uint32_t fw = 0, fh = 0;
    // A short read means a cut-off or foreign file, which counts as a miss.
    if (std::fread(header.data(), 1, kHeader, in.f) != kHeader ||
        std::memcmp(header.data(), kMagic.data(), kMagic.size()) != 0)
        return nullptr;
    std::memcpy(&fw, header.data() + 8, 4);
    std::memcpy(&fh, header.data() + 12, 4);
    if (fw != static_cast<uint32_t>(w) || fh != static_cast<uint32_t>(h)) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const size_t row = static_cast<size_t>(w) * 4;
    bool ok = true;
    // Rows lie in the file without padding, while the surface may pad each row to its pitch, so
    // they are read one by one. A 300 × 200 picture has rows of 1200 bytes and a file of 16 +
    // 240000 bytes.
    for (int y = 0; y < h && ok; ++y)
        ok = std::fread(static_cast<char*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch, 1, row, in.f) ==
             row;
    // A file longer than its picture is not one this cache wrote.
    if (!ok || std::fgetc(in.f) != EOF) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    std::error_code ec;
    // PruneOnce sorts by this time. If it can't be set, the picture is still returned and the file
    // merely looks older than it is.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(),
                                     ec);  // recently used
    return s;
}

void RasterCache::Store(std::string_view svg, SDL_Surface* surface) {
    if (!Enabled() || !surface) return;
    PruneOnce();
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const std::filesystem::path path = FileFor(svg, rgba->w, rgba->h);
    std::filesystem::path temp = path;
    // The process id keeps two running games from writing to the same temporary file.
    temp += fmt::format(".{}.part", static_cast<long>(getpid()));
    bool ok = false;
    {
        File out(std::fopen(temp.c_str(), "wb"));
        if (out.f) {
            std::array<char, kHeader> header{};
            std::memcpy(header.data(), kMagic.data(), kMagic.size());
            const auto w = static_cast<uint32_t>(rgba->w), h = static_cast<uint32_t>(rgba->h);
            std::memcpy(header.data() + 8, &w, 4);
            std::memcpy(header.data() + 12, &h, 4);
            ok = std::fwrite(header.data(), 1, kHeader, out.f) == kHeader;
            const size_t row = static_cast<size_t>(rgba->w) * 4;
            for (int y = 0; y < rgba->h && ok; ++y)
                ok = std::fwrite(
                         static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch, 1,
                         row, out.f) == row;
            // Buffered bytes may fail to reach the disk only here, and the destructor drops the
            // result of fclose, so the flush decides whether the file is complete.
            ok = std::fflush(out.f) == 0 && ok;
        }
    }
    // Only the converted copy is freed; the caller keeps its own surface.
    if (rgba != surface) SDL_FreeSurface(rgba);
    if (ok) std::filesystem::rename(temp, path, ec);
    if (!ok || ec) std::filesystem::remove(temp, ec);
}

void RasterCache::PruneOnce() {
    if (pruned_) return;
    // Set before the work, so a failed scan is not tried again by this object.
    pruned_ = true;
    struct Entry {
        std::filesystem::path path;
        std::filesystem::file_time_type time;
        uintmax_t size;
    };
    std::vector<Entry> entries;
    uintmax_t total = 0;
    std::error_code ec;
    // A folder that does not exist yet sets ec, so the loop is skipped and the total stays 0.
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        Entry e{it->path(), it->last_write_time(e2), it->file_size(e2)};
        if (e2) continue;
        total += e.size;
        entries.push_back(std::move(e));
    }
    if (total <= kMaxBytes) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (const Entry& e : entries) {
        if (total <= kMaxBytes) break;
        // A file that can't be removed still counts, so the loop goes on to the next oldest. With
        // three files of 100 MiB the oldest goes, and the 200 MiB left are under the limit.
        if (std::filesystem::remove(e.path, ec)) total -= e.size;
    }
}

}  // namespace engine::sdl
