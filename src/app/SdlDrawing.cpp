/*
 * Picks the SDL renderer and holds the drawing objects built on it, one set for the whole process.
 * InitDrawing has to run before DrawFrame can show the world and before UseSpriteDiskCache has any
 * effect. Both renderers use the sprite cache through a raw pointer, so it is made first and
 * dropped last.
 */
#include "app/SdlDrawing.h"

#include <SDL_image.h>

#include <memory>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/sdl/WorldRenderer.h"

namespace app {
namespace {

struct Drawing {
    std::unique_ptr<engine::sdl::SpriteCache> sprites;
    std::unique_ptr<engine::sdl::WorldRenderer> world;
    std::unique_ptr<engine::sdl::UiRenderer> ui;
};

Drawing& D() {
    static Drawing d;
    return d;
}

}  // namespace

SDL_Renderer* CreateGameRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = nullptr;
    // SDL_RENDER_DRIVER (SDL's own hint) picks another, for comparing them or working around one.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // Index -1 leaves the choice to SDL, which follows the hint. If that driver cannot be created,
    // r stays null and the search below goes on.
    if (asked && *asked) r = SDL_CreateRenderer(window, -1, flags);
    for (int i = 0; i < SDL_GetNumRenderDrivers() && !r; ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string_view(info.name) == "opengles2") {
            r = SDL_CreateRenderer(window, i, flags);
        }
    }
    // Each fallback runs only while r is still null, so the caller gets null only when the
    // software renderer fails too.
    if (!r) r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

void InitDrawing(SDL_Renderer* renderer) {
    Drawing& d = D();
    // One sprite cache, so the world and the interface share their textures.
    d.sprites = std::make_unique<engine::sdl::SpriteCache>(renderer);
    d.world = std::make_unique<engine::sdl::WorldRenderer>(renderer, d.sprites.get());
    d.ui = std::make_unique<engine::sdl::UiRenderer>(renderer, d.sprites.get());
    engine::sdl::UiRenderer* ui = d.ui.get();
    // Canvases placed in the world are drawn by the interface renderer, called from the world
    // renderer. The lambda holds a raw pointer, so `ui` must exist whenever `world` draws.
    d.world->SetWorldCanvasDrawer([ui](SDL_Renderer*, engine::ui::Canvas& c) { ui->DrawCanvas(c); });
}

void UseSpriteDiskCache(const std::filesystem::path& folder) {
    if (Drawing& d = D(); d.sprites) d.sprites->UseDiskCache(folder);
}

void DrawFrame(SDL_Renderer* renderer) {
    Drawing& d = D();
    // Without InitDrawing, or after ShutdownDrawing, the frame is one plain colour.
    if (!d.world) {
        SDL_SetRenderDrawColor(renderer, 0x1d, 0x27, 0x33, 255);
        SDL_RenderClear(renderer);
        return;
    }
    d.world->Draw();
    d.ui->DrawOverlays();
}

void ShutdownDrawing() {
    Drawing& d = D();
    d.ui.reset();
    d.world.reset();
    d.sprites.reset();
}

void SetWindowIcon(SDL_Window* window) {
    auto path = engine::Resources::Find("Icons/cloudkeep.svg");
    if (!path) return;
    SDL_Surface* icon = IMG_Load(path->c_str());
    if (!icon) {
        engine::Log::Infof("no window icon: {}", IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace app
