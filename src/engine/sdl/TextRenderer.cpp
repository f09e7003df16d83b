/*
 * Draws styled text runs on an SDL renderer by way of several caches. Draw asks LayOutCached for
 * the lines, and that calls LayOut only when a compared input has changed. LayOut splits the runs
 * into words, measures them through Width and merges neighbours into segments. Draw then gets a
 * texture for each segment from Render and tints it as it is copied. Layouts and textures carry
 * the value of frame_ at their last use; EndFrame advances that counter, so it must run once per
 * frame for anything to age out.
 */
#include "engine/sdl/TextRenderer.h"

#include <cmath>
#include <iterator>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

constexpr uint64_t kKeepFrames = 180;  // textures unused this long are dropped
// Below this many textures EndFrame skips the sweep altogether. It is no hard cap: textures still
// in use stay, however many there are.
constexpr size_t kCacheSoftLimit = 256;

// A piece of one run; words may span runs ("<b>Arch</b>er" stays one word).
struct Piece {
    std::string_view text;
    size_t run;
};

struct Word {
    enum Kind { Letters, Spaces, Break } kind;
    std::vector<Piece> pieces;
    float width = 0;
};

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Maps 0..1 to 0..255, rounding to nearest, so 0.5 gives 127.5 and then 128. Clamping comes first
// because a value outside the range would not fit the byte.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

// Cuts the runs into letters, spaces and line breaks. "Arch" in one run followed by "er go" in the
// next gives a word with the pieces "Arch" and "er", a space, and the word "go". The pieces are
// views into the runs' strings, so the runs must outlive the result and stay unchanged.
std::vector<Word> SplitWords(const std::vector<ui::TextRun>& runs) {
    std::vector<Word> words;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        for (size_t i = 0; i < s.size(); ++i) {
            // Testing single bytes is enough for UTF-8: the bytes of a multi-byte character never
            // equal a space or a newline, so such a character stays whole inside a word.
            const Word::Kind kind = s[i] == '\n' ? Word::Break : s[i] == ' ' ? Word::Spaces : Word::Letters;
            // A break opens a new word even after another break, so two newlines in a row leave an
            // empty line between them.
            if (kind == Word::Break || words.empty() || words.back().kind != kind)
                words.push_back({kind, {}, 0});
            if (kind == Word::Break) continue;
            auto& pieces = words.back().pieces;
            // Within one word the characters of a run are adjacent in memory, so lengthening the
            // view by one byte takes in the next one. A new run is a different string and needs
            // its own piece.
            if (!pieces.empty() && pieces.back().run == r) {
                pieces.back().text =
                    std::string_view(pieces.back().text.data(), pieces.back().text.size() + 1);
            } else {
                pieces.push_back({std::string_view(s).substr(i, 1), r});
            }
        }
    }
    return words;
}

}  // namespace

// A run with its own colour still fades with the text, since its alpha is multiplied by the
// text's: 0.5 in a text at 0.5 gives 0.25 before the tint. An index past the last run falls back
// to the text's colour.
Color TextRenderer::RunColor(const ui::Text& text, size_t run, Color tint) {
    const auto& runs = text.Runs();
    const auto& c = run < runs.size() ? runs[run].color : std::nullopt;
    const Color own = c ? Color(c->r, c->g, c->b, c->a * text.color.a) : text.color;
    return Mul(own, tint);
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Errorf("SDL_ttf could not start: {}", TTF_GetError());
            fontsOk_ = false;
            return;
        }
        // Remembered so that the destructor shuts the library down only if this object started it;
        // another user may have had it running before.
        ttfStarted_ = true;
    }
}

// The textures belong to the SDL renderer, so that must still exist here. Fonts are closed before
// TTF_Quit, as they need the library running.
TextRenderer::~TextRenderer() {
    for (auto& [key, g] : textures_)
        SDL_DestroyTexture(g.texture);
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

// Opens each weight and size once and keeps it until destruction. One failure clears fontsOk_,
// after which every request returns null at the top, so the error is logged a single time.
TTF_Font* TextRenderer::Font(bool bold, int pixelSize) {
    if (!fontsOk_) return nullptr;
    auto key = std::make_pair(bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize);
    if (!f) {
        Log::Errorf("Font {} could not be opened: {}", bold ? kBoldFont : kRegularFont, TTF_GetError());
        fontsOk_ = false;
    }
    fonts_[key] = f;
    return f;
}

// Bold "Play" at 24 pixels becomes "b24|Play". The bar keeps size and text apart: without it, size
// 2 with "4x" and size 24 with "x" would both read "24x". The returned reference is overwritten by
// the next call, so a caller must finish with one key before asking for another.
const std::string& TextRenderer::Key(std::string_view s, bool bold, int pixelSize) {
    key_.clear();
    fmt::format_to(std::back_inserter(key_), "{}{}|{}", bold ? 'b' : 'r', pixelSize, s);
    return key_;
}

float TextRenderer::Width(std::string_view s, bool bold, int pixelSize) {
    const std::string& key = Key(s, bold, pixelSize);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string and a view need not be one. The text is the tail of the
    // key, which is terminated, so pointing there avoids a copy. Without a font the width stays 0.
    if (TTF_Font* f = Font(bold, pixelSize)) TTF_SizeUTF8(f, key.c_str() + (key.size() - s.size()), &w, &h);
    if (widths_.size() > 4096) widths_.clear();  // plenty for a screen's labels; cheap to refill
    widths_.emplace(key, static_cast<float>(w));
    return static_cast<float>(w);
}

// The pointer stays good while other textures are added, as unordered_map does not move its
// elements, but not past an EndFrame that drops the entry. Failures return null and are not stored
// in the texture cache.
const TextRenderer::Glyphs* TextRenderer::Render(const std::string& s, bool bold, int pixelSize) {
    const std::string& key = Key(s, bold, pixelSize);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = Font(bold, pixelSize);
    if (!f) return nullptr;
    // White leaves the glyphs neutral: the colour modulation set in Draw multiplies it, so one
    // texture serves every colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    Glyphs g;
    g.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    g.w = surface->w;
    g.h = surface->h;
    g.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!g.texture) return nullptr;
    SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(g.texture, SDL_ScaleModeLinear);
    return &textures_.emplace(key, g).first->second;
}

// Builds lines in two passes: words are first placed as pieces, then the pieces are joined into
// segments and measured. Without a usable font the result has no lines.
TextRenderer::Layout TextRenderer::LayOut(const ui::Text& text, int pixelSize, float maxWidth, Color tint) {
    Layout out;
    const bool baseBold = text.fontStyle == ui::FontStyle::Bold;
    TTF_Font* base = Font(baseBold, pixelSize);
    if (!base || pixelSize <= 0) return out;
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(base)) * text.lineSpacing;

    const auto& runs = text.Runs();
    auto boldOf = [&](size_t run) { return baseBold || runs[run].bold; };
    auto colorOf = [&](size_t run) { return RunColor(text, run, tint); };

    // Break into lines of pieces: greedy, at spaces; spaces at a wrap are dropped.
    std::vector<Word> words = SplitWords(runs);
    std::vector<std::vector<Piece>> lines(1);
    float x = 0;
    // These point into words, which does not change size during the loop. Spaces are held back
    // until the next word shows whether they fall inside a line or at a wrap.
    std::vector<const Word*> spaces;
    float spaceWidth = 0;
    for (Word& w : words) {
        if (w.kind == Word::Break) {
            lines.emplace_back();
            // Spaces still waiting before a newline are forgotten here, and so are those at the
            // end of the text, so trailing spaces do not shift centred or right-aligned lines.
            x = spaceWidth = 0;
            spaces.clear();
            continue;
        }
        for (const Piece& p : w.pieces)
            w.width += Width(p.text, boldOf(p.run), pixelSize);
        if (w.kind == Word::Spaces) {
            spaces.push_back(&w);
            spaceWidth += w.width;
            continue;
        }
        // With 60 pixels used, a 5 pixel space and a 40 pixel word, 105 exceeds a width of 100 and
        // the word moves down. A word wider than the whole line stays on an empty line and sticks
        // out, since wrapping it would only leave a blank line above.
        if (text.wrap && !lines.back().empty() && x + spaceWidth + w.width > maxWidth) {
            lines.emplace_back();
            x = 0;
        } else {
            for (const Word* s : spaces)
                lines.back().insert(lines.back().end(), s->pieces.begin(), s->pieces.end());
            x += spaceWidth;
        }
        spaces.clear();
        spaceWidth = 0;
        lines.back().insert(lines.back().end(), w.pieces.begin(), w.pieces.end());
        x += w.width;
    }

    // Same-style neighbours become one segment, drawn as one texture.
    for (size_t i = 0; i < lines.size(); ++i) {
        Line line;
        // Empty lines get their place too, so blank lines count towards the block's height.
        line.y = static_cast<float>(i) * out.lineHeight;
        for (const Piece& p : lines[i]) {
            const bool bold = boldOf(p.run);
            // Runs of the same own colour (or none) share their colour whatever the text's and the
            // tint become, so a layout stays right while either fades.
            if (!line.segments.empty() && line.segments.back().bold == bold &&
                runs[line.segments.back().run].color == runs[p.run].color) {
                line.segments.back().text += p.text;
            } else {
                line.segments.push_back({std::string(p.text), colorOf(p.run), bold, 0, 0, p.run});
            }
        }
        for (Segment& s : line.segments) {
            s.x = line.width;
            // The joined text is measured again instead of adding up its pieces, because kerning
            // across a join can change the width. This matches the texture that Render makes from
            // the same string.
            s.width = Width(s.text, s.bold, pixelSize);
            line.width += s.width;
        }
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    out.height = static_cast<float>(out.lines.size()) * out.lineHeight;
    return out;
}

void TextRenderer::Draw(const ui::Text& text, const Rect& rect, float pixelsPerUnit, Color tint,
                        const ui::UiTransform& post) {
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * pixelsPerUnit));
    if (pixelSize < 1 || text.text.empty()) return;
    const Layout& layout = LayOutCached(text, pixelSize, rect.w, tint);
    const int a = static_cast<int>(text.alignment);
    // Alignment counts along rows of three: 5 gives column 2 and row 1, which is right and middle.
    const int column = a % 3, row = a / 3;  // left/centre/right, top/middle/bottom
    const float top = row == 0   ? rect.y
                      : row == 1 ? rect.y + (rect.h - layout.height) * 0.5f
                                 : rect.y + rect.h - layout.height;
    for (const Line& line : layout.lines) {
        const float left = column == 0   ? rect.x
                           : column == 1 ? rect.x + (rect.w - line.width) * 0.5f
                                         : rect.x + rect.w - line.width;
        for (const Segment& s : line.segments) {
            const Glyphs* g = Render(s.text, s.bold, pixelSize);
            if (!g) continue;
            // Rounding to whole pixels before the transform keeps unscaled glyphs sharp, because
            // the texture then maps one to one onto the screen.
            const Vec2 p0 = post.Apply({std::round(left + s.x), std::round(top + line.y)});
            const Vec2 p1 = post.Apply({std::round(left + s.x) + g->w, std::round(top + line.y) + g->h});
            // Taking the minimum and the absolute difference keeps the size positive even if the
            // transform swaps the corners.
            const SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x),
                                std::abs(p1.y - p0.y)};
            const Color color = RunColor(text, s.run, tint);  // now: the layout may be older
            SDL_SetTextureColorMod(g->texture, Byte(color.r), Byte(color.g), Byte(color.b));
            SDL_SetTextureAlphaMod(g->texture, Byte(color.a));
            SDL_RenderCopyF(renderer_, g->texture, nullptr, &dst);
        }
    }
}

const TextRenderer::Layout& TextRenderer::LayOutCached(const ui::Text& text, int pixelSize, float maxWidth,
                                                       Color tint) {
    // Keyed by address only, so a new text at a reused address finds the old entry. The comparison
    // below decides whether that layout still fits. A fresh entry has pixelSize 0 while Draw
    // passes at least 1, so its first use lays out.
    CachedLayout& c = layouts_[&text];
    c.lastUsed = frame_;
    // Without wrapping the width does not matter (a widget resizing need not lay out again).
    const float width = text.wrap ? maxWidth : 0;
    // Colours are not part of it: they are applied as the text is drawn.
    const bool same = c.pixelSize == pixelSize && c.maxWidth == width && c.style == text.fontStyle &&
                      c.wrap == text.wrap && c.rich == text.richText && c.lineSpacing == text.lineSpacing &&
                      c.text == text.text;
    if (!same) {
        c.layout = LayOut(text, pixelSize, maxWidth, tint);
        c.text = text.text;
        c.pixelSize = pixelSize;
        c.maxWidth = width;
        c.style = text.fontStyle;
        c.wrap = text.wrap;
        c.rich = text.richText;
        c.lineSpacing = text.lineSpacing;
    }
    return c.layout;
}

void TextRenderer::EndFrame() {
    ++frame_;
    // Texts not drawn for a while (gone, or on a closed popup) give their layouts back.
    if (frame_ % kKeepFrames == 0) {
        // The sweep runs on every 180th frame, so an unused layout lives between 181 and 360
        // frames after its last draw.
        std::erase_if(layouts_,
                      [&](const auto& entry) { return frame_ - entry.second.lastUsed > kKeepFrames; });
    }
    if (textures_.size() <= kCacheSoftLimit) return;
    std::erase_if(textures_, [&](auto& entry) {
        if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
        // The entry holds a bare pointer, so the texture has to be destroyed before the entry is
        // erased.
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace engine::sdl
