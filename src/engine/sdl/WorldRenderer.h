#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/GeometryBatch.h"

namespace engine {
class SpriteRenderer;
class LineRenderer;
class TrailRenderer;
class ParticleEmitter;
namespace ui {
class Canvas;
}
}  // namespace engine

namespace engine::sdl {

class SpriteCache;

// Draws one world-space canvas (the interface renderer supplies it). Called for every active,
// enabled root Canvas in world-space mode, once per frame, at the canvas's place in the world's
// drawing order (sorting layer, sorting order, z, creation — the same keys as sprites). It draws
// through Canvas::CanvasToScreen and must leave the renderer's target, viewport, clip rectangle
// and draw blend mode as it found them.
using WorldCanvasDrawer = std::function<void(SDL_Renderer*, ui::Canvas&)>;

// Draws the world as the main camera sees it: clears to the camera's background, then every
// visible sprite, line, trail, particle emitter and world-space canvas, back to front by sorting
// layer (SortingLayers), sorting order, z (smaller z in front, so drawn later), then creation.
// Neighbours in that order that share a texture are drawn in one call, and a sprite whose texture
// has no see-through pixel, drawn untinted, is drawn without blending (a map's background).
// Without a main camera it draws as a default camera at the origin would. The projection uses
// engine::Screen, which the platform keeps equal to the renderer's output size (a benchmark
// drawing into another size sets it too). Lists and vertex buffers are kept between frames, so a
// warm frame allocates nothing.
class WorldRenderer {
public:
    struct Stats {
        int sprites = 0;
        int lines = 0;
        int trails = 0;
        int emitters = 0;
        int particles = 0;
        int canvases = 0;
        int culled = 0;         // outside the view
        int spriteBatches = 0;  // draw calls the sprites took
    };

    // Shares `sprites` (the interface renderer may use the same cache) or makes its own.
    explicit WorldRenderer(SDL_Renderer* renderer, SpriteCache* sprites = nullptr);
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    void Draw();
    void SetWorldCanvasDrawer(WorldCanvasDrawer drawer) { canvasDrawer_ = std::move(drawer); }
    SpriteCache& sprites() { return *sprites_; }
    const Stats& LastFrame() const { return stats_; }

private:
    enum class Kind : uint8_t { Sprite, Line, Trail, Emitter, Canvas };
    struct Item {
        const std::string* layer;
        int group;
        int order;
        float z;
        uint64_t id;
        Kind kind;
        void* what;
    };
    struct View {
        Vec2 centre;
        float pixelsPerUnit = 100;
        float halfWidth = 0, halfHeight = 0;  // world units
        float screenWidth = 0, screenHeight = 0;
        SDL_FPoint ToScreen(Vec2 world) const {
            return {(world.x - centre.x) * pixelsPerUnit + screenWidth * 0.5f,
                    screenHeight * 0.5f - (world.y - centre.y) * pixelsPerUnit};
        }
        // Whether a circle of world radius r around p can touch the view.
        bool Sees(Vec2 p, float r) const {
            return p.x + r >= centre.x - halfWidth && p.x - r <= centre.x + halfWidth &&
                   p.y + r >= centre.y - halfHeight && p.y - r <= centre.y + halfHeight;
        }
    };

    void SetUpView();
    void Collect();
    void Add(const std::string& layer, int order, float z, uint64_t id, Kind kind, void* what);
    void DrawSprite(SpriteRenderer& s);
    void FlushSprites();
    void DrawLine(LineRenderer& l);
    void DrawTrail(TrailRenderer& t);
    void DrawEmitter(ParticleEmitter& e);

    SDL_Renderer* renderer_;
    std::unique_ptr<SpriteCache> ownSprites_;
    SpriteCache* sprites_;
    WorldCanvasDrawer canvasDrawer_;
    View view_;
    Stats stats_;
    GeometryBatch batch_;
    // Sprites in a row that share a texture and its blending go to the renderer as one call.
    GeometryBatch spriteBatch_;
    SDL_Texture* spriteTexture_ = nullptr;
    SDL_BlendMode spriteBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<GeometryBatch::Node> nodes_;
    std::vector<Item> items_;
    std::vector<SpriteRenderer*> spriteList_;
    std::vector<LineRenderer*> lineList_;
    std::vector<TrailRenderer*> trailList_;
    std::vector<ParticleEmitter*> emitterList_;
    std::vector<ui::Canvas*> canvasList_;
};

}  // namespace engine::sdl
