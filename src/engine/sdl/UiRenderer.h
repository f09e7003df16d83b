#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/Math.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTransform.h"

namespace engine {
class GameObject;
}

namespace engine::ui {
class Canvas;
class Image;
class Text;
class Graphic;
}  // namespace engine::ui

namespace engine::sdl {

// Draws widget hierarchies: images (sprites rasterised at the size they are shown, fills by
// clipping or a pie fan), texts through TextRenderer, and buttons' pressed and dimmed looks.
// Coordinates are Screen pixels, so the renderer's output should be Screen::width × height.
class UiRenderer {
public:
    explicit UiRenderer(SDL_Renderer* renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Every active screen-overlay canvas, back to front; call after the world. Ends the
    // interface's frame (cache ageing).
    void DrawOverlays();
    // One canvas; the world renderer calls this for world-space canvases in its sorting order
    // (ui::Canvas::ActiveRoots(WorldSpace) lists them). They are placed through the main camera.
    void DrawCanvas(const ui::Canvas& canvas);

    TextRenderer& Texts() { return text_; }

private:
    struct Look {
        ui::UiTransform press;  // screen to screen: pressed buttons shrink about their centre
        Color tint = Color::White();
    };
    struct SpriteTexture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };

    void DrawObject(const GameObject& obj, const ui::UiLayout& layout, Look look);
    void DrawImage(const ui::Image& image, const ui::UiLayout& layout, const Look& look);
    Color TintFor(const ui::Graphic& g, const Look& look) const;
    // A texture of the sprite rasterised near `shownPixels`; null when it does not exist.
    const SpriteTexture* Sprite(const std::string& name, Vec2 shownPixels);

    SDL_Renderer* renderer_;
    TextRenderer text_;
    std::unordered_map<std::string, SpriteTexture> sprites_;
    std::unordered_set<std::string> missing_;
};

}  // namespace engine::sdl
