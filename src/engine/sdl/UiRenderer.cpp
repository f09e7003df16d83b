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
// through the start edge, the corners passed and the end edge is exact with straight sides.
std::vector<Vec2> PieOutline(int origin, bool clockwise, float amount) {
    constexpr std::array<float, 4> kStart{-90, 0, 90, 180};  // bottom, right, top, left
    const float start = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;
    std::vector<float> rel;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float r = std::fmod(dir * (corner - start) + 720.0f, 360.0f);
        if (r > 0 && r < sweep) rel.push_back(r);
    }
    std::sort(rel.begin(), rel.end());
    std::vector<Vec2> out{{0, 0}, PieEdge(start)};
    for (float r : rel)
        out.push_back(PieEdge(start + dir * r));
    out.push_back(PieEdge(start + dir * sweep));
    return out;
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer, SpriteCache* sprites)
    : renderer_(renderer),
      text_(renderer),
      ownSprites_(sprites ? nullptr : std::make_unique<SpriteCache>(renderer)),
      sprites_(sprites ? sprites : ownSprites_.get()) {}

UiRenderer::~UiRenderer() = default;

void UiRenderer::DrawOverlays() {
    std::vector<ui::Canvas*> canvases;
    ui::Canvas::ActiveRoots(ui::RenderMode::ScreenOverlay, canvases);
    for (const ui::Canvas* c : canvases)
        DrawCanvas(*c);
    text_.EndFrame();
    if (ownSprites_) ownSprites_->BeginFrame();
}

void UiRenderer::DrawCanvas(const ui::Canvas& canvas) {
    if (!canvas.gameObject()->activeInHierarchy()) return;
    DrawObject(canvas.go(), ui::RectTransform::RootLayout(canvas), Look{});
}

void UiRenderer::DrawObject(const GameObject& obj, const ui::UiLayout& layout, Look look) {
    if (const auto* b = obj.GetComponent<ui::Button>(); b && b->enabled()) {
        if (!b->targetGraphic) look.tint = Mul(look.tint, b->CurrentTint());
        if (b->IsPressed()) {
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
        if (!child || !child->activeInHierarchy() || child->IsDestroyed()) continue;
        DrawObject(*child, ui::RectTransform::ChildLayout(layout, *child), look);
    }
}

Color UiRenderer::TintFor(const ui::Graphic& g, const Look& look) const {
    Color tint = look.tint;
    for (const GameObject* o = g.gameObject(); o; o = o->Parent()) {
        if (const auto* b = o->GetComponent<ui::Button>(); b && b->enabled() && b->targetGraphic == &g)
            tint = Mul(tint, b->CurrentTint());
        if (const auto* c = o->GetComponent<ui::Canvas>(); c && c->IsRoot()) break;
    }
    return tint;
}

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
            const float k = std::min(size.x / art.x, size.y / art.y);
            const Vec2 half = art * (k * 0.5f);
            mn = centre - half;
            mx = centre + half;
        }
        const Rect shown = toScreen.MapRect(mn, mx);
        const float scale = art.x > 0 && art.y > 0 ? std::max(shown.w / art.x, shown.h / art.y) : 1.0f;
        tex = sprites_->Get(image.sprite, scale).texture;
        if (!tex) return;
    }
    const Vec2 size = mx - mn;
    if (size.x == 0 || size.y == 0) return;

    // The shape in local units, as a fan from its first point.
    std::vector<Vec2> shape;
    if (amount < 1 && image.fillMethod == ui::FillMethod::Radial360) {
        const Vec2 centre = (mn + mx) * 0.5f, half = size * 0.5f;
        for (Vec2 q : PieOutline(image.fillOrigin, image.fillClockwise, amount))
            shape.push_back({centre.x + q.x * half.x, centre.y + q.y * half.y});
    } else {
        Vec2 a = mn, b = mx;
        if (amount < 1 && image.fillMethod == ui::FillMethod::Horizontal) {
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
        shape = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    }

    const SDL_Color vc{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.size());
    for (Vec2 p : shape) {
        const Vec2 s = toScreen.Apply(p);
        // Texture v runs down while local y runs up.
        vertices.push_back({{s.x, s.y}, vc, {(p.x - mn.x) / size.x, (mx.y - p.y) / size.y}});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, tex, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine::sdl
