#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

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

class SpriteCache;

// Draws widget hierarchies: images (sprites from the SpriteCache at the size they are shown, fills
// by clipping or a pie fan), texts through TextRenderer, and buttons' pressed and dimmed looks.
// Coordinates are Screen pixels, so the renderer's output should be Screen::width × height.
class UiRenderer {
public:
    // Shares `sprites` with the world renderer (which starts its frames) or makes its own.
    explicit UiRenderer(SDL_Renderer* renderer, SpriteCache* sprites = nullptr);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Every active screen-overlay canvas, back to front; call after the world. Ends the
    // interface's frame (cache ageing).
    void DrawOverlays();
    // One canvas. The world renderer calls this for world-space canvases in its drawing order
    // (WorldRenderer::SetWorldCanvasDrawer); they are placed through the main camera. Leaves the
    // renderer's target, viewport, clip and blend mode as they were.
    void DrawCanvas(const ui::Canvas& canvas);

    TextRenderer& Texts() { return text_; }

private:
    struct Look {
        ui::UiTransform press;  // screen to screen: pressed buttons shrink about their centre
        Color tint = Color::White();
    };
    void DrawObject(const GameObject& obj, const ui::UiLayout& layout, Look look);
    void DrawImage(const ui::Image& image, const ui::UiLayout& layout, const Look& look);
    Color TintFor(const ui::Graphic& g, const Look& look) const;

    SDL_Renderer* renderer_;
    TextRenderer text_;
    std::unique_ptr<SpriteCache> ownSprites_;
    SpriteCache* sprites_;
    std::vector<ui::Canvas*> canvases_;  // kept between frames
};

}  // namespace engine::sdl
