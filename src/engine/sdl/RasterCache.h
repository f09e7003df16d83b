#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace engine::sdl {

// Pictures of large SVGs, as rasterised, kept on disk so that a later start loads them instead of
// drawing them again: the menu's and the curtain's art is most of what the first frame costs,
// while reading it back takes a millisecond or two. One file per (SVG bytes, pixel size), named by
// a hash of the bytes, so changed art never meets an old picture; a file of the wrong size or
// header is ignored (and replaced). Writes go to a temporary name and are renamed into place, so
// two games running at once never read half a file. The folder is pruned to kMaxBytes, least
// recently used first, when the cache is first used.
class RasterCache {
public:
    static constexpr size_t kMinPixels = size_t{128} * 1024;  // smaller art draws faster than it loads
    static constexpr uintmax_t kMaxBytes = uintmax_t{256} << 20;

    // `folder` empty: off. The folder is made when the first picture is stored.
    explicit RasterCache(std::filesystem::path folder = {});

    bool Enabled() const { return !folder_.empty(); }
    // The stored picture of `svg` at w × h (RGBA32), or null; the caller frees it.
    SDL_Surface* Load(std::string_view svg, int w, int h);
    // Keeps `surface` (any 32-bit format) as the picture of `svg` at its size.
    void Store(std::string_view svg, SDL_Surface* surface);

    std::filesystem::path FileFor(std::string_view svg, int w, int h) const;

private:
    void PruneOnce();

    std::filesystem::path folder_;
    bool pruned_ = false;
};

}  // namespace engine::sdl
