/*
 * Walks each canvas's object tree and draws images as SDL geometry and texts through the text
 * renderer. DrawObject carries a Look down the tree by value, so a button's press and tint reach
 * its descendants but not its siblings. A button that names a target graphic tints that graphic
 * alone, which TintFor works out when the graphic is drawn. DrawOverlays closes the interface's
 * frame after its last canvas, so canvases drawn through DrawCanvas should come before it in the
 * frame.
 */
#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::sdl {
namespace {

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

// The square-space point of a pie edge at `degrees` (y up), so the fill reaches the corners.
Vec2 PieEdge(float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    const float m = std::max(std::abs(c), std::abs(s));
    return {c / m, s / m};
}

// The outline of a Radial360 fill in the unit square [-1, 1]², centre first: a fan from the centre
// through the start edge, the corners passed and the end edge is exact with straight sides. At
// most 7 points (centre, start, four corners, end); returns how many.
int PieOutline(int origin, bool clockwise, float amount, std::array<Vec2, 7>& out) {
    constexpr std::array<float, 4> kStart{-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    std::array<float, 4> rel{};
    int corners = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // The corner's distance along the sweep. fmod keeps the sign of its input, and the lowest
        // value here is -405, so adding 720 keeps the result in 0..360.
        const float r = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
        // A corner exactly at the end of the sweep is left out because the end edge already adds
        // that point.
        if (!(r > 0 && r < sweep)) continue;
        // Kept in order as they come (four at most).
        int at = corners++;
        // An insertion sort is needed because the corners come in angle order, not sweep order:
        // clockwise from the top they arrive as 45, 315, 225, 135. Unsorted points would make the
        // fan fold over itself.
        for (; at > 0 && rel[static_cast<size_t>(at - 1)] > r; --at)
            rel[static_cast<size_t>(at)] = rel[static_cast<size_t>(at - 1)];
        rel[static_cast<size_t>(at)] = r;
    }
    int n = 0;
    out[static_cast<size_t>(n++)] = {0, 0};
    out[static_cast<size_t>(n++)] = PieEdge(start);
    for (int i = 0; i < corners; ++i)
        out[static_cast<size_t>(n++)] = PieEdge(start + dir * rel[static_cast<size_t>(i)]);
    out[static_cast<size_t>(n++)] = PieEdge(start + dir * sweep);
    return n;
}

}  // namespace

// A cache passed in is borrowed and must outlive this object. ownSprites_ is declared before
// sprites_, so it is already set when its pointer is read.
UiRenderer::UiRenderer(SDL_Renderer* renderer, SpriteCache* sprites)
    : renderer_(renderer),
      text_(renderer),
      ownSprites_(sprites ? nullptr : std::make_unique<SpriteCache>(renderer)),
      sprites_(sprites ? sprites : ownSprites_.get()) {}

// Defined here because the header only declares SpriteCache, and unique_ptr needs the full type to
// delete it.
UiRenderer::~UiRenderer() = default;

void UiRenderer::DrawOverlays() {
    ui::Canvas::ActiveRoots(ui::RenderMode::ScreenOverlay, canvases_);
    for (const ui::Canvas* c : canvases_)
        DrawCanvas(*c);
    text_.EndFrame();
    // A shared cache gets its BeginFrame from the world renderer; starting it here as well would
    // count two frames for each one shown.
    if (ownSprites_) ownSprites_->BeginFrame();
}

void UiRenderer::DrawCanvas(const ui::Canvas& canvas) {
    if (!canvas.gameObject()->activeInHierarchy()) return;
    DrawObject(canvas.go(), ui::RectTransform::RootLayout(canvas), Look{});
}

// Draws the object's own graphics in component order and then its children, so children cover
// their parent and later siblings cover earlier ones.
void UiRenderer::DrawObject(const GameObject& obj, const ui::UiLayout& layout, Look look) {
    if (const auto* b = obj.GetComponent<ui::Button>(); b && b->enabled()) {
        if (!b->targetGraphic) look.tint = Mul(look.tint, b->CurrentTint());
        if (b->IsPressed()) {
            // The centre is taken after the parents' presses, because the new scale is applied on
            // top of theirs. With centre (100, 50) and scale 0.9 the offset is (10, 5), and 100 *
            // 0.9 + 10 is 100 again, so the centre stays put.
            const Vec2 c = look.press.Apply(layout.ScreenRect().Center());
            const float s = b->CurrentScale();
            look.press = ui::UiTransform{{s, s}, c - c * s}.After(look.press);
        }
    }
    for (const auto& comp : obj.Components()) {
        if (!comp->enabled()) continue;
        if (const auto* image = dynamic_cast<const ui::Image*>(comp.get())) {
            DrawImage(*image, layout, look);
        } else if (const auto* text = dynamic_cast<const ui::Text*>(comp.get())) {
            text_.Draw(*text, layout.ScreenRect(), layout.PixelsPerUnit(), TintFor(*text, look), look.press);
        }
    }
    for (ObjectRef r : obj.Children()) {
        const GameObject* child = r.Get();
        // The reference may no longer lead to an object, and a destroyed object may still be
        // listed.
        if (!child || !child->activeInHierarchy() || child->IsDestroyed()) continue;
        DrawObject(*child, ui::RectTransform::ChildLayout(layout, *child), look);
    }
}

// Looks for buttons on the graphic's own object and its ancestors, up to and including the root
// canvas. A button elsewhere in the tree that targets this graphic has no effect on it.
Color UiRenderer::TintFor(const ui::Graphic& g, const Look& look) const {
    Color tint = look.tint;
    for (const GameObject* o = g.gameObject(); o; o = o->Parent()) {
        if (const auto* b = o->GetComponent<ui::Button>(); b && b->enabled() && b->targetGraphic == &g)
            tint = Mul(tint, b->CurrentTint());
        if (const auto* c = o->GetComponent<ui::Canvas>(); c && c->IsRoot()) break;
    }
    return tint;
}

// Fits the rectangle, picks a texture, cuts the shape by the fill and draws it as a triangle fan.
// An image without a sprite is a plain coloured shape.
void UiRenderer::DrawImage(const ui::Image& image, const ui::UiLayout& layout, const Look& look) {
    const Color color = Mul(image.color, TintFor(image, look));
    const float amount = Clamp01(image.fillAmount);
    if (color.a <= 0 || amount <= 0) return;
    const ui::UiTransform toScreen = look.press.After(layout.toScreen);
    Vec2 mn = layout.min, mx = layout.max;

    SDL_Texture* tex = nullptr;
    if (!image.sprite.empty()) {
        const Vec2 art = sprites_->Info(image.sprite).artSize;
        if (image.preserveAspect && art.x > 0 && art.y > 0) {
            const Vec2 size = mx - mn, centre = (mn + mx) * 0.5f;
            // The smaller ratio makes the art fit both ways: 50 x 50 art in a 200 x 100 slot gets
            // a factor of 2 and is drawn 100 x 100 in the middle.
            const float k = std::min(size.x / art.x, size.y / art.y);
            const Vec2 half = art * (k * 0.5f);
            mn = centre - half;
            mx = centre + half;
        }
        const Rect shown = toScreen.MapRect(mn, mx);
        // Measured on screen, with canvas scale and press included. The larger ratio is used so
        // the texture has enough pixels along both axes.
        const float scale = art.x > 0 && art.y > 0 ? std::max(shown.w / art.x, shown.h / art.y) : 1.0f;
        tex = sprites_->Get(image.sprite, scale).texture;
        if (!tex) return;
    }
    const Vec2 size = mx - mn;
    // Both sides are divisors in the texture coordinates below.
    if (size.x == 0 || size.y == 0) return;

    // The shape in local units, as a fan from its first point.
    std::array<Vec2, 7> shape{};
    int points = 0;
    if (amount < 1 && image.fillMethod == ui::FillMethod::Radial360) {
        const Vec2 centre = (mn + mx) * 0.5f, half = size * 0.5f;
        points = PieOutline(image.fillOrigin, image.fillClockwise, amount, shape);
        for (int i = 0; i < points; ++i) {
            Vec2& q = shape[static_cast<size_t>(i)];
            q = {centre.x + q.x * half.x, centre.y + q.y * half.y};
        }
    } else {
        Vec2 a = mn, b = mx;
        if (amount < 1 && image.fillMethod == ui::FillMethod::Horizontal) {
            // Origin 0 keeps the low side, left here and bottom in the vertical case. At 0.25 a
            // 200 wide image shows its first 50 units, or its last 50 with another origin.
            if (image.fillOrigin == 0)
                b.x = a.x + size.x * amount;
            else
                a.x = b.x - size.x * amount;
        } else if (amount < 1 && image.fillMethod == ui::FillMethod::Vertical) {
            if (image.fillOrigin == 0)
                b.y = a.y + size.y * amount;
            else
                a.y = b.y - size.y * amount;
        }
        shape = {Vec2{a.x, a.y}, Vec2{b.x, a.y}, Vec2{b.x, b.y}, Vec2{a.x, b.y}};
        points = 4;
    }

    const SDL_Color vc{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::array<SDL_Vertex, 7> vertices{};
    for (int i = 0; i < points; ++i) {
        const Vec2 p = shape[static_cast<size_t>(i)];
        // Texture coordinates are relative to the whole rectangle, not the cut shape, so a partial
        // fill crops the picture instead of squeezing it.
        const Vec2 s = toScreen.Apply(p);
        // Texture v runs down while local y runs up.
        vertices[static_cast<size_t>(i)] = {{s.x, s.y}, vc, {(p.x - mn.x) / size.x, (mx.y - p.y) / size.y}};
    }
    // Seven points make at most five triangles, hence 15 indices.
    std::array<int, 15> indices{};
    int count = 0;
    for (int i = 1; i + 1 < points; ++i) {
        indices[static_cast<size_t>(count++)] = 0;
        indices[static_cast<size_t>(count++)] = i;
        indices[static_cast<size_t>(count++)] = i + 1;
    }
    SDL_RenderGeometry(renderer_, tex, vertices.data(), points, indices.data(), count);
}

}  // namespace engine::sdl
