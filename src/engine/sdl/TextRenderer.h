#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTransform.h"

namespace engine::sdl {

// Draws interface texts with SDL_ttf in DejaVu Sans and Sans Bold: styled runs laid out in lines
// (wrapped at spaces when asked), aligned in their rectangle. Glyphs are rendered white once per
// (text, weight, pixel size) and tinted when drawn, so colour changes and blinking cost nothing;
// textures unused for a few seconds are dropped. A text drawn as it was last frame reuses its layout,
// so steady labels allocate nothing.
class TextRenderer {
public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // One stretch of a laid-out line: text in one style at a pixel offset from the block's top left.
    struct Segment {
        std::string text;
        Color color;
        bool bold = false;
        float x = 0;
        float width = 0;
        size_t run = 0;  // the first styled run it shows, whose colour it takes
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0;
        float y = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        float width = 0;
        float height = 0;
        float lineHeight = 0;
    };

    // Lays the text out at `pixelSize`, breaking lines to `maxWidth` pixels when wrapping.
    Layout LayOut(const ui::Text& text, int pixelSize, float maxWidth, Color tint);
    // Draws the text in `screenRect` (pixels), then maps every quad through `post` (a press scale).
    void Draw(const ui::Text& text, const Rect& screenRect, float pixelsPerUnit, Color tint,
              const ui::UiTransform& post = {});
    // Ages the texture cache; call once per drawn frame.
    void EndFrame();

    bool HasFonts() const { return fontsOk_; }
    size_t CachedTextures() const { return textures_.size(); }

private:
    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A text's last layout and what it was made from: drawn again unchanged, it is reused.
    struct CachedLayout {
        std::string text;
        int pixelSize = 0;
        float maxWidth = 0;
        ui::FontStyle style = ui::FontStyle::Normal;
        bool wrap = false, rich = false;
        float lineSpacing = 0;
        Layout layout;
        uint64_t lastUsed = 0;
    };
    // A run's colour: its own (with the text's alpha) or the text's, times the tint.
    static Color RunColor(const ui::Text& text, size_t run, Color tint);
    TTF_Font* Font(bool bold, int pixelSize);
    float Width(std::string_view s, bool bold, int pixelSize);
    const Glyphs* Render(const std::string& s, bool bold, int pixelSize);
    const Layout& LayOutCached(const ui::Text& text, int pixelSize, float maxWidth, Color tint);
    // The cache key of a string at a weight and size, written into key_ (kept, so no allocation).
    const std::string& Key(std::string_view s, bool bold, int pixelSize);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    bool fontsOk_ = true;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, float, StringHash, std::equal_to<>> widths_;
    std::unordered_map<std::string, Glyphs, StringHash, std::equal_to<>> textures_;
    std::unordered_map<const ui::Text*, CachedLayout> layouts_;
    std::string key_;
    uint64_t frame_ = 0;
};

}  // namespace engine::sdl
