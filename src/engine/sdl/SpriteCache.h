#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/RasterCache.h"

namespace engine::sdl {

// A sprite ready to draw.
struct SpriteImage {
    SDL_Texture* texture = nullptr;
    Vec2 artSize;  // the art's own size in pixels; 100 art pixels make one world unit
    Vec2 pivot;    // the point on the object's position, fractions from the top-left
    bool placeholder = false;
    bool opaque = false;  // every pixel of the texture fully covers: drawn without blending when untinted
};

// Textures of the sprites under assets/Sprites, rasterised from their SVGs at about the size they
// are drawn at, so art stays sharp at every zoom and window size. Sizes go in steps of 1.25× the
// art size (a texture is at most that much larger than drawn, never smaller), cached by (name,
// step). When a new step is needed and this frame's rasterising budget is spent, the nearest
// cached step stands in until a later frame. Least recently used textures go when the cache
// holds too many or too many pixels. PNG sprites keep their own size. A missing or unreadable
// sprite is logged once and drawn as a magenta checker of one world unit. With a disk cache, large
// pictures are kept between runs.
class SpriteCache {
public:
    struct Limits {
        size_t maxTextures = 512;
        size_t maxPixels = size_t{48} << 20;  // about 190 MB of RGBA
        int rasterisePerFrame = 8;
        int maxSide = 4096;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    SpriteCache(SDL_Renderer* renderer, Limits limits);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Starts a frame: renews the rasterising budget; textures used in a frame survive it.
    void BeginFrame();
    // The sprite drawn at `scale` screen pixels per art pixel.
    const SpriteImage& Get(std::string_view name, float scale);
    // Size and pivot only, with nothing rasterised.
    const SpriteImage& Info(std::string_view name);
    // A white dot that fades to clear at its rim, for particles without a sprite.
    SDL_Texture* SoftDot();
    // Keeps the pictures of large SVGs in `folder` (see RasterCache), so a later run loads them.
    void UseDiskCache(std::filesystem::path folder) { disk_ = RasterCache(std::move(folder)); }
    // Drops every texture (and forgets what was missing, so fixed files load again).
    void Clear();

    SDL_Renderer* renderer() const { return renderer_; }
    size_t TextureCount() const { return textureCount_; }
    size_t PixelCount() const { return pixelCount_; }

    // The size step for a scale, and the scale of a step: 1.25^step.
    static int StepOf(float scale);
    static float ScaleOf(int step);

private:
    struct Variant {
        int step = 0;
        SDL_Texture* texture = nullptr;
        size_t pixels = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
    };
    struct Entry {
        bool loaded = false;
        bool svg = true;
        std::string bytes;  // kept to rasterise other sizes without reading the file again
        SpriteImage image;
        std::vector<Variant> variants;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Entry& Load(std::string_view name);
    SDL_Texture* Rasterise(std::string_view name, Entry& e, int step, size_t* pixels, bool* opaque);
    SDL_Texture* Placeholder();
    void EvictIfFull();

    SDL_Renderer* renderer_;
    Limits limits_;
    RasterCache disk_;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries_;
    SDL_Texture* placeholder_ = nullptr;
    SDL_Texture* softDot_ = nullptr;
    uint64_t frame_ = 1;
    int budget_ = 0;
    size_t textureCount_ = 0;
    size_t pixelCount_ = 0;
};

}  // namespace engine::sdl
