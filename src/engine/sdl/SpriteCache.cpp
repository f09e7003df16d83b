/*
 * Finds a sprite's art by name, rasterises it at a stepped size and returns it with its texture,
 * size and pivot. Load reads the file once into an Entry; Get picks or makes the Variant for the
 * wanted step, and Rasterise goes through the disk cache for large SVGs. BeginFrame must be called
 * each frame: it renews the budget, and its frame number tells EvictIfFull which textures are
 * still in use. The counts of textures and pixels have to change together with the variants, since
 * eviction relies on them.
 */
#include "engine/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpritePivot.h"
#include "engine/Sprites.h"

namespace engine::sdl {
namespace {

constexpr float kStepRatio = 1.25f;
constexpr int kMinStep = -16;  // about 3 % of the art size
constexpr int kMaxStep = 24;   // about 200 ×
constexpr Vec2 kPlaceholderSize{100, 100};

SDL_Texture* TextureFrom(SDL_Renderer* renderer, SDL_Surface* surface, SDL_ScaleMode scaleMode) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, scaleMode);
    }
    return t;
}

// Whether no pixel lets what is under it show through. Most sprites answer at their first corner.
bool AllOpaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (f->Amask == 0) return true;
    // Pixels are compared as whole 32-bit words. Other layouts with alpha, and surfaces that need
    // locking, are reported as not opaque, which costs no more than blending.
    if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) return false;
        }
    }
    return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : SpriteCache(renderer, Limits{}) {}

SpriteCache::SpriteCache(SDL_Renderer* renderer, Limits limits) : renderer_(renderer), limits_(limits) {
    budget_ = limits_.rasterisePerFrame;
}

// The renderer is not owned and must still exist here, because its textures are destroyed one by
// one.
SpriteCache::~SpriteCache() {
    Clear();
    if (placeholder_) SDL_DestroyTexture(placeholder_);
    if (softDot_) SDL_DestroyTexture(softDot_);
}

int SpriteCache::StepOf(float scale) {
    // Written this way round so that NaN takes this path along with zero and negative scales.
    if (!(scale > 0)) return kMinStep;
    // The small slack keeps an exact step (1.25^k) from rounding up to the next one.
    const int step = static_cast<int>(std::ceil(std::log(scale) / std::log(kStepRatio) - 1e-3f));
    return std::clamp(step, kMinStep, kMaxStep);
}

float SpriteCache::ScaleOf(int step) {
    return std::pow(kStepRatio, static_cast<float>(step));
}

void SpriteCache::BeginFrame() {
    // From here on, textures last used in earlier frames may be evicted.
    ++frame_;
    budget_ = limits_.rasterisePerFrame;
}

// References and textures handed out by Get and Info are invalid after this. The placeholder and
// the soft dot stay, as they belong to no entry.
void SpriteCache::Clear() {
    for (auto& [name, e] : entries_) {
        for (Variant& v : e.variants)
            SDL_DestroyTexture(v.texture);
    }
    entries_.clear();
    textureCount_ = pixelCount_ = 0;
}

SpriteCache::Entry& SpriteCache::Load(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) return it->second;
    // The entry goes in before the file is read, so a failure is remembered as well and logged
    // once until Clear. References to map elements survive rehashing, so callers can hold the
    // Entry while others are added.
    Entry& e = entries_.emplace(std::string(name), Entry{}).first->second;
    e.loaded = true;
    e.image.pivot = SpritePivot::kCentre;
    const std::string base = "Sprites/" + std::string(name);
    // The PNG is tried only when there is no SVG file. An SVG without a readable size becomes the
    // placeholder even if a PNG lies beside it.
    if (auto svg = Resources::ReadFile(base + ".svg")) {
        if (auto size = Sprites::SvgSize(*svg)) {
            e.bytes = std::move(*svg);
            e.image.artSize = *size;
            e.image.pivot = SpritePivot::FromSvg(e.bytes);
            return e;
        }
        Log::Errorf("Sprite \"{}\" has no readable size (width and height, or a viewBox)", name);
    } else if (auto png = Resources::ReadFile(base + ".png")) {
        if (auto size = Sprites::PngSize(*png)) {
            e.svg = false;
            e.bytes = std::move(*png);
            e.image.artSize = *size;
            return e;
        }
        Log::Errorf("Sprite \"{}\" is not a readable PNG", name);
    } else {
        Log::Errorf("Sprite \"{}\" not found: no assets/{}.svg", name, base);
    }
    e.image = SpriteImage{Placeholder(), kPlaceholderSize, SpritePivot::kCentre, true};
    return e;
}

// The texture field may be left over from an earlier Get and since evicted, so only the size and
// pivot can be relied on.
const SpriteImage& SpriteCache::Info(std::string_view name) {
    return Load(name).image;
}

// The returned image is the entry's own: another Get of the same name at a different scale changes
// its texture, so the caller must use or copy it before then.
const SpriteImage& SpriteCache::Get(std::string_view name, float scale) {
    Entry& e = Load(name);
    if (e.image.placeholder) return e.image;
    const int step = e.svg ? StepOf(scale) : 0;  // a PNG has one size
    Variant* use = nullptr;
    for (Variant& v : e.variants) {
        if (v.step == step) use = &v;
    }
    // A sprite with no texture yet is rasterised even when the budget is spent, as nothing could
    // stand in for it. With a budget of 8, a ninth new sprite is still made, while a ninth new
    // size of a known sprite waits. The budget can thus go below zero.
    if (!use && (budget_ > 0 || e.variants.empty())) {
        --budget_;
        size_t pixels = 0;
        bool opaque = false;
        if (SDL_Texture* t = Rasterise(name, e, step, &pixels, &opaque)) {
            e.variants.push_back(Variant{step, t, pixels, frame_, opaque});
            ++textureCount_;
            pixelCount_ += pixels;
            // The new variant carries the current frame number and can't be evicted here, but
            // older ones of the same entry can. That shifts the vector, so the pointer is taken
            // afterwards.
            EvictIfFull();
            use = &e.variants.back();
        } else if (e.variants.empty()) {
            // Nothing was ever drawn from these bytes, so the entry turns into a placeholder for
            // good and later calls return early instead of failing again. When other sizes exist,
            // the nearest one is used below.
            e.bytes.clear();
            e.image = SpriteImage{Placeholder(), kPlaceholderSize, SpritePivot::kCentre, true};
            return e.image;
        }
    }
    if (!use) {
        // Out of budget: the nearest cached size, the larger one on a tie.
        for (Variant& v : e.variants) {
            // With steps 1 and 5 cached and 3 wanted, both are 2 away and 5 wins, because
            // shrinking keeps the art sharp.
            if (!use || std::abs(v.step - step) < std::abs(use->step - step) ||
                (std::abs(v.step - step) == std::abs(use->step - step) && v.step > use->step))
                use = &v;
        }
    }
    use->lastUsed = frame_;
    e.image.texture = use->texture;
    e.image.opaque = use->opaque;
    return e.image;
}

SDL_Texture* SpriteCache::Rasterise(std::string_view name, Entry& e, int step, size_t* pixels, bool* opaque) {
    // The stream reads e.bytes in place, so they must not change before it is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(e.bytes.data(), static_cast<int>(e.bytes.size()));
    SDL_Surface* surface = nullptr;
    if (e.svg) {
        const float s = ScaleOf(step);
        float w = std::ceil(e.image.artSize.x * s), h = std::ceil(e.image.artSize.y * s);
        const float side = static_cast<float>(limits_.maxSide);
        // Both sides shrink by the same factor, which keeps the proportions: 8192 × 1000 with a
        // limit of 4096 becomes 4096 × 500.
        if (w > side || h > side) {
            const float fit = std::min(side / w, side / h);
            w = std::floor(w * fit);
            h = std::floor(h * fit);
        }
        // Very thin art can round down to 0 after the fit, and a picture needs at least one pixel
        // each way.
        const int iw = std::max(1, static_cast<int>(w)), ih = std::max(1, static_cast<int>(h));
        const bool keep =
            disk_.Enabled() && static_cast<size_t>(iw) * static_cast<size_t>(ih) >= RasterCache::kMinPixels;
        // The lookup uses the final, limited size, the same one Store takes from the surface. 512
        // × 256 just reaches the minimum; 256 × 256 is always drawn afresh.
        if (keep) surface = disk_.Load(e.bytes, iw, ih);
        if (!surface) {
            surface = IMG_LoadSizedSVG_RW(rw, iw, ih);
            if (surface && keep) disk_.Store(e.bytes, surface);
        }
    } else {
        surface = IMG_LoadPNG_RW(rw);
    }
    // Closed here for every path, including the one where the disk had the picture and the stream
    // was never read.
    SDL_RWclose(rw);
    if (!surface) {
        Log::Errorf("Sprite \"{}\" could not be drawn: {}", name, IMG_GetError());
        return nullptr;
    }
    *pixels = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h);
    *opaque = AllOpaque(surface);
    SDL_Texture* t = TextureFrom(renderer_, surface, SDL_ScaleModeLinear);
    SDL_FreeSurface(surface);
    if (!t) Log::Errorf("Sprite \"{}\" could not be made a texture: {}", name, SDL_GetError());
    return t;
}

void SpriteCache::EvictIfFull() {
    while (textureCount_ > limits_.maxTextures || pixelCount_ > limits_.maxPixels) {
        Entry* oldestEntry = nullptr;
        size_t oldest = 0;
        for (auto& [name, e] : entries_) {
            for (size_t i = 0; i < e.variants.size(); ++i) {
                const Variant& v = e.variants[i];
                // Such a texture may already be part of what this frame draws, so it has to stay.
                if (v.lastUsed >= frame_) continue;  // drawn this frame
                if (!oldestEntry || v.lastUsed < oldestEntry->variants[oldest].lastUsed) {
                    oldestEntry = &e;
                    oldest = i;
                }
            }
        }
        // Everything left was used in this frame, so the cache stays over its limits until an
        // eviction in a later one.
        if (!oldestEntry) return;
        Variant& v = oldestEntry->variants[oldest];
        SDL_DestroyTexture(v.texture);
        --textureCount_;
        // Read before the erase, which ends the life of v. An entry that loses its last variant
        // keeps its bytes and can be rasterised again.
        pixelCount_ -= v.pixels;
        oldestEntry->variants.erase(oldestEntry->variants.begin() + static_cast<std::ptrdiff_t>(oldest));
    }
}

SDL_Texture* SpriteCache::Placeholder() {
    if (placeholder_) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 dark = SDL_MapRGBA(s->format, 70, 0, 70, 255);
    auto* px = static_cast<Uint32*>(s->pixels);
    // The pitch is in bytes, while px counts whole pixels.
    const int stride = s->pitch / 4;
    px[0] = px[stride + 1] = magenta;
    px[1] = px[stride] = dark;
    placeholder_ = TextureFrom(renderer_, s, SDL_ScaleModeNearest);
    SDL_FreeSurface(s);
    return placeholder_;
}

SDL_Texture* SpriteCache::SoftDot() {
    if (softDot_) return softDot_;
    constexpr int kSize = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            // Measured at pixel centres, so the dot is symmetric: column 0 gives -0.984 and column
            // 63 gives +0.984.
            const float dx = (static_cast<float>(x) + 0.5f) / (kSize / 2.0f) - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / (kSize / 2.0f) - 1;
            const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // The curve 3t² - 2t³ is flat at both ends, so neither the centre nor the rim shows an
            // edge. Halfway out t is 0.5 and alpha 127; the corners, beyond the radius, are
            // clamped to 0.
            const auto a = static_cast<Uint8>(255.0f * t * t * (3 - 2 * t));
            row[x] = SDL_MapRGBA(s->format, 255, 255, 255, a);
        }
    }
    softDot_ = TextureFrom(renderer_, s, SDL_ScaleModeLinear);
    SDL_FreeSurface(s);
    return softDot_;
}

}  // namespace engine::sdl
