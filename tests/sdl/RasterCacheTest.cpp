/*
 * Checks that a stored picture is found again by a separate cache on the same folder, but just for
 * the same art text and size, and that a damaged file counts as a miss until the picture is stored
 * again. Small surfaces of one colour stand in for drawn art.
 */
#include "engine/sdl/RasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "support/TempDataFolder.h"

namespace {

using engine::sdl::RasterCache;

constexpr const char* kArt = "<svg width=\"4\" height=\"2\"/>";

// The caller owns the returned surface and must free it. The colour is packed as 0xRRGGBBAA, the
// same layout Pixel returns.
SDL_Surface* Filled(int w, int h, uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    return s;
}

uint32_t Pixel(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b, a;
    // The pitch is in bytes, so dividing by 4 gives pixels per row. With a pitch of 16, pixel (3,
    // 1) is at index 4 + 3 = 7.
    SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g, &b, &a);
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | a;
}

TEST(RasterCache, KeepsAPictureForTheSameArtAndSizeOnly) {
    cktest::TempDataFolder dir;
    RasterCache cache(dir.Path() / "sprites");
    EXPECT_EQ(cache.Load(kArt, 4, 2), nullptr);  // nothing yet (and no folder)
    SDL_Surface* picture = Filled(4, 2, 0x11223380);
    cache.Store(kArt, picture);
    SDL_FreeSurface(picture);

    // A later run (another cache on the same folder) reads it back, pixel for pixel.
    RasterCache later(dir.Path() / "sprites");
    SDL_Surface* back = later.Load(kArt, 4, 2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Pixel(back, 3, 1), 0x11223380u);
    SDL_FreeSurface(back);
    EXPECT_EQ(later.Load(kArt, 8, 4), nullptr);                               // another size
    EXPECT_EQ(later.Load("<svg width=\"4\" height=\"3\"/>", 4, 2), nullptr);  // changed art
    EXPECT_EQ(RasterCache().Load(kArt, 4, 2), nullptr);                       // off
}

TEST(RasterCache, DamagedFilesAreIgnoredAndReplaced) {
    cktest::TempDataFolder dir;
    RasterCache cache(dir.Path());
    SDL_Surface* picture = Filled(4, 2, 0xff0000ff);
    cache.Store(kArt, picture);
    const std::filesystem::path file = cache.FileFor(kArt, 4, 2);
    struct Case {
        const char* what;
        std::uintmax_t size;
    } cases[] = {{"cut short", 20}, {"header only", 16}, {"empty", 0}};
    // Each case cuts the file left by the one before, so the sizes must go down.
    for (const Case& c : cases) {
        std::filesystem::resize_file(file, c.size);
        EXPECT_EQ(RasterCache(dir.Path()).Load(kArt, 4, 2), nullptr) << c.what;
    }
    // The file is empty by now, so it holds nothing but junk, yet is longer than the 32 bytes of
    // pixels a 4 by 2 picture needs.
    std::ofstream(file, std::ios::app) << std::string(64, 'x');  // junk where the picture was
    EXPECT_EQ(RasterCache(dir.Path()).Load(kArt, 4, 2), nullptr);
    cache.Store(kArt, picture);  // drawn again, kept again
    SDL_FreeSurface(picture);
    SDL_Surface* back = RasterCache(dir.Path()).Load(kArt, 4, 2);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Pixel(back, 0, 0), 0xff0000ffu);
    SDL_FreeSurface(back);
}

}  // namespace
