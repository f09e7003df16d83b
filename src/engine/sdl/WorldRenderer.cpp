/*
 * Draws one frame of the world as seen by the main camera. Draw sets up the view, clears the
 * target, lets Collect gather everything visible into items_ in drawing order, and then paints the
 * items one by one. Sprites that follow each other with the same texture and blend mode are
 * gathered in spriteBatch_; the other kinds are sent at once, so waiting sprites have to be
 * flushed before them to keep the order. Item lists, nodes and batches are members reused from
 * frame to frame.
 */
#include "engine/sdl/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/ui/Canvas.h"

namespace engine::sdl {
namespace {

// Size of sprite art in the world: a picture 200 art pixels wide covers 2 units at scale 1.
constexpr float kArtPixelsPerUnit = 100;
constexpr float kDefaultOrthographicSize = 5.76f;               // as a fresh Camera
constexpr Color kDefaultBackground = Color::FromRgb(0x2b3a4a);  // as a fresh Camera

Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Geometry carries its colours in its vertices; a tint left by a sprite drawn earlier must not add to
// them.
void ResetTint(SDL_Texture* texture) {
    if (!texture) return;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

// As in the interface renderer, a cache passed in is borrowed and has to outlive this object.
WorldRenderer::WorldRenderer(SDL_Renderer* renderer, SpriteCache* sprites)
    : renderer_(renderer),
      ownSprites_(sprites ? nullptr : std::make_unique<SpriteCache>(renderer)),
      sprites_(sprites ? sprites : ownSprites_.get()) {
    // Up to this many items the list grows without allocating.
    items_.reserve(1024);
}

WorldRenderer::~WorldRenderer() = default;

// The orthographic size is half the visible height in world units. With 5.4 and a 1920 x 1080
// screen there are 100 pixels per unit and the half width is 9.6. A size of zero or less falls
// back to the default, which also keeps it from being a zero divisor.
void WorldRenderer::SetUpView() {
    const Camera* cam = Camera::main();
    const float ortho = cam && cam->orthographicSize > 0 ? cam->orthographicSize : kDefaultOrthographicSize;
    view_.centre = cam ? cam->ViewCentre().xy() : Vec2{};
    view_.screenWidth = static_cast<float>(Screen::width);
    view_.screenHeight = static_cast<float>(Screen::height);
    view_.pixelsPerUnit = view_.screenHeight / (2 * ortho);
    view_.halfHeight = ortho;
    // A screen without height, such as before a window has its size, would divide by zero.
    view_.halfWidth = view_.screenHeight > 0 ? ortho * view_.screenWidth / view_.screenHeight : ortho;
}

// Stores the address of the layer string, not a copy, so the component that owns it must stay
// alive until the frame is drawn. The kind must match the real type behind what, as Draw casts
// back by it alone.
void WorldRenderer::Add(const std::string& layer, int order, float z, uint64_t id, Kind kind, void* what) {
    items_.push_back(Item{&layer, SortingLayers::Group(layer), order, z, id, kind, what});
}

// Leaves out what would draw nothing, such as clear sprites, lines with fewer than two points and
// empty trails, so the later steps need not handle them.
void WorldRenderer::Collect() {
    items_.clear();
    World& world = World::Get();
    spriteList_.clear();
    world.CollectEnabled(spriteList_);
    for (SpriteRenderer* s : spriteList_) {
        if (s->enabled() && s->visible && !s->sprite.empty() && s->color.a > 0)
            Add(s->sortingLayer, s->sortingOrder, s->go().Position().z, s->CreationId(), Kind::Sprite, s);
    }
    lineList_.clear();
    world.CollectEnabled(lineList_);
    for (LineRenderer* l : lineList_) {
        if (l->enabled() && l->positionCount() >= 2)
            Add(l->sortingLayer, l->sortingOrder, l->go().Position().z, l->CreationId(), Kind::Line, l);
    }
    trailList_.clear();
    world.CollectEnabled(trailList_);
    for (TrailRenderer* t : trailList_) {
        if (t->enabled() && t->PointCount() > 0)
            Add(t->sortingLayer, t->sortingOrder, t->go().Position().z, t->CreationId(), Kind::Trail, t);
    }
    emitterList_.clear();
    world.CollectEnabled(emitterList_);
    for (ParticleEmitter* e : emitterList_) {
        if (e->enabled() && e->ParticleCount() > 0)
            Add(e->sortingLayer, e->sortingOrder, e->go().Position().z, e->CreationId(), Kind::Emitter, e);
    }
    canvasList_.clear();
    // Canvas items exist only when there is a drawer, so Draw can call it without checking.
    if (canvasDrawer_) {
        world.CollectEnabled(canvasList_);
        for (ui::Canvas* c : canvasList_) {
            if (c->enabled() && c->renderMode == ui::RenderMode::WorldSpace && c->IsRoot())
                Add(c->sortingLayer, c->sortingOrder, c->go().Position().z, c->CreationId(), Kind::Canvas, c);
        }
    }
    // Creation ids are unique, so this order is total: std::sort gives the same result every run
    // and, unlike stable_sort, needs no buffer.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.group != b.group) return a.group < b.group;
        // Layer names are compared only within group 1, by plain string order. Elsewhere, items of
        // one group go straight on to the sorting order.
        if (a.group == 1) {
            if (const int c = a.layer->compare(*b.layer); c != 0) return c < 0;
        }
        if (a.order != b.order) return a.order < b.order;
        // Larger z is drawn first, so of two equal orders at z 5 and z 2 the one at 2 ends up on
        // top.
        if (a.z != b.z) return a.z > b.z;
        return a.id < b.id;
    });
}

void WorldRenderer::Draw() {
    stats_ = {};
    SetUpView();
    const Camera* cam = Camera::main();
    const SDL_Color bg = ToSdl(cam ? cam->backgroundColor : kDefaultBackground);
    // The camera's background alpha is ignored; the frame is cleared opaque.
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Comes before any sprite is looked up, so that everything this frame asks for counts as used
    // in it.
    sprites_->BeginFrame();
    Collect();
    for (const Item& item : items_) {
        // Waiting sprites belong under this item. Left in the batch they would be drawn later and
        // cover it.
        if (item.kind != Kind::Sprite) FlushSprites();
        switch (item.kind) {
            case Kind::Sprite:
                DrawSprite(*static_cast<SpriteRenderer*>(item.what));
                break;
            case Kind::Line:
                DrawLine(*static_cast<LineRenderer*>(item.what));
                break;
            case Kind::Trail:
                DrawTrail(*static_cast<TrailRenderer*>(item.what));
                break;
            case Kind::Emitter:
                DrawEmitter(*static_cast<ParticleEmitter*>(item.what));
                break;
            case Kind::Canvas:
                ++stats_.canvases;
                canvasDrawer_(renderer_, *static_cast<ui::Canvas*>(item.what));
                break;
        }
    }
    // The last sprites have no item after them to trigger a flush.
    FlushSprites();
}

// Draws the waiting sprites with the texture and blend mode they were gathered for. Both fields
// must still hold those values, so DrawSprite calls this before changing them.
void WorldRenderer::FlushSprites() {
    if (spriteBatch_.Empty()) return;
    ResetTint(spriteTexture_);
    SDL_SetTextureBlendMode(spriteTexture_, spriteBlend_);
    spriteBatch_.Draw(renderer_, spriteTexture_);
    // The draw keeps the mode it was queued with; the interface expects blending on shared textures.
    SDL_SetTextureBlendMode(spriteTexture_, SDL_BLENDMODE_BLEND);
    ++stats_.spriteBatches;
}

// Adds one sprite to the batch as four screen corners. Order matters: size and culling come first,
// so a sprite out of view never asks for a texture.
void WorldRenderer::DrawSprite(SpriteRenderer& s) {
    const GameObject& g = s.go();
    const Vec3 pos = g.Position();
    const Vec3 scale = g.LossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx <= 0 || sy <= 0) return;
    const Vec2 art = sprites_->Info(s.sprite).artSize;
    const Vec2 size{art.x / kArtPixelsPerUnit * sx, art.y / kArtPixelsPerUnit * sy};
    // The whole diagonal covers the sprite wherever its pivot sits.
    if (!view_.Sees(pos.xy(), size.Length())) {
        ++stats_.culled;
        return;
    }
    const float ppu = view_.pixelsPerUnit;
    // Screen pixels per art pixel: at 200 pixels per unit and scale 1 this asks for the art at
    // twice its size. The larger axis decides, so neither is short of detail.
    const SpriteImage& img = sprites_->Get(s.sprite, ppu / kArtPixelsPerUnit * std::max(sx, sy));
    if (!img.texture) return;
    // A negative scale mirrors like the flag does, and the two together cancel out.
    const bool flipX = s.flipX != (scale.x < 0);
    const bool flipY = s.flipY != (scale.y < 0);
    const float w = size.x * ppu, h = size.y * ppu;
    // The pivot is mirrored with the picture so that the same spot of the art stays on the
    // object's position: 0.25 of an 80 pixel width is 20, and flipped it is 60.
    const SDL_FPoint pivot{(flipX ? 1 - img.pivot.x : img.pivot.x) * w,
                           (flipY ? 1 - img.pivot.y : img.pivot.y) * h};
    const SDL_FPoint at = view_.ToScreen(pos.xy());
    const SDL_Color c = ToSdl(s.color);
    // Blending can be skipped only if neither the picture nor the tint lets anything through.
    const SDL_BlendMode blend = img.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // One draw call has one texture and one blend mode, so a change of either ends the batch.
    if (img.texture != spriteTexture_ || blend != spriteBlend_) {
        FlushSprites();
        spriteTexture_ = img.texture;
        spriteBlend_ = blend;
    }
    // The rectangle turned about the pivot (which sits on the object's position). World angles turn
    // anticlockwise with y up, so on a y-down screen the corners turn the other way.
    const float left = -pivot.x, top = -pivot.y, right = w - pivot.x, bottom = h - pivot.y;
    const float angle = g.Rotation() * kDeg2Rad;
    // At 90 degrees cs is 0 and sn is -1, so a corner 10 pixels right of the pivot lands 10 pixels
    // above it, an anticlockwise turn on screen.
    const float cs = std::cos(angle), sn = -std::sin(angle);
    auto corner = [&](float x, float y) {
        return SDL_FPoint{at.x + x * cs - y * sn, at.y + x * sn + y * cs};
    };
    const SDL_FPoint corners[4] = {corner(left, top), corner(right, top), corner(right, bottom),
                                   corner(left, bottom)};
    spriteBatch_.AddSprite(corners, c, flipX, flipY);
    ++stats_.sprites;
}

// Works in two passes, because width and colour depend on the share of the whole length, which is
// known only after all points have been visited.
void WorldRenderer::DrawLine(LineRenderer& l) {
    const int n = l.positionCount();
    const float ppu = view_.pixelsPerUnit;
    nodes_.clear();
    float length = 0;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint p = view_.ToScreen(l.WorldPoint(i).xy());
        if (!nodes_.empty())
            length += std::hypot(p.x - nodes_.back().position.x, p.y - nodes_.back().position.y);
        // For now u holds the distance in pixels from the first point; the second pass turns it
        // into a fraction.
        nodes_.push_back(GeometryBatch::Node{p, 0, {}, length});
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The full width, not half, is the margin around the points' bounding box, which leaves room
    // beyond the edges of the ribbon.
    const float reach = std::max(l.startWidth, l.endWidth) * ppu;
    if (maxX + reach < 0 || minX - reach > view_.screenWidth || maxY + reach < 0 ||
        minY - reach > view_.screenHeight) {
        ++stats_.culled;
        return;
    }
    // The closing side counts too. A square with sides of 100 has length 400, so its corners get
    // 0, 0.25, 0.5 and 0.75, and the last quarter is left for the way back to the start.
    if (l.loop && n > 2) {
        length += std::hypot(nodes_.front().position.x - nodes_.back().position.x,
                             nodes_.front().position.y - nodes_.back().position.y);
    }
    for (GeometryBatch::Node& node : nodes_) {
        // Points that all coincide have no length; they take the values of the start instead of
        // dividing by zero.
        const float t = length > 0 ? node.u / length : 0;
        node.halfWidth = l.WidthAt(t) * ppu * 0.5f;
        node.color = ToSdl(l.ColorAt(t));
        node.u = t;
    }
    SDL_Texture* texture = nullptr;
    if (!l.sprite.empty()) {
        const Vec2 art = sprites_->Info(l.sprite).artSize;
        // The texture's height spans the line's width, so the widest end sets the size to ask for.
        texture = sprites_->Get(l.sprite, art.y > 0 ? reach / art.y : 1).texture;
    }
    ResetTint(texture);
    batch_.AddPolyline(nodes_, l.loop, texture == nullptr);
    batch_.Draw(renderer_, texture);
    ++stats_.lines;
}

// Width and colour follow the age of each point rather than its distance along the ribbon, so u
// stays 0 and no texture is used.
void WorldRenderer::DrawTrail(TrailRenderer& t) {
    const float ppu = view_.pixelsPerUnit;
    nodes_.clear();
    auto add = [&](Vec2 world, float age) {
        nodes_.push_back(GeometryBatch::Node{view_.ToScreen(world), t.WidthAt(age) * ppu * 0.5f,
                                             ToSdl(t.ColorAt(age)), 0});
    };
    for (size_t i = 0; i < t.PointCount(); ++i)
        add(t.GetPoint(i).position, t.GetPoint(i).age);
    // The ribbon reaches the object itself, not just its last recorded point.
    if (t.emitting) add(t.go().Position().xy(), 0);
    batch_.AddPolyline(nodes_, false, true);
    // Too few points may leave no geometry; then nothing is drawn or counted.
    if (batch_.Empty()) return;
    batch_.Draw(renderer_, nullptr);
    ++stats_.trails;
}

// Puts all of an emitter's visible particles into one batch with one texture, so it costs a single
// draw however many there are.
void WorldRenderer::DrawEmitter(ParticleEmitter& e) {
    const float ppu = view_.pixelsPerUnit;
    SDL_Texture* texture = nullptr;
    float aspect = 1;  // width over height
    if (e.sprite.empty()) {
        texture = sprites_->SoftDot();
    } else {
        const Vec2 art = sprites_->Info(e.sprite).artSize;
        aspect = art.y > 0 ? art.x / art.y : 1;
        // All particles share the texture, so it is chosen for the larger of the start and end
        // sizes.
        const float biggest = std::max(e.startSize, e.endSize) * ppu;
        texture = sprites_->Get(e.sprite, art.y > 0 ? biggest / art.y : 1).texture;
    }
    for (size_t i = 0; i < e.ParticleCount(); ++i) {
        const ParticleEmitter::Particle& p = e.GetParticle(i);
        const SDL_FPoint at = view_.ToScreen(e.WorldPosition(p));
        // A particle's size is its height, and the width follows from the art: with 200 x 100 art
        // and a half height of 10, the half width is 20.
        const float half = e.SizeOf(p) * ppu * 0.5f;
        // Each particle is tested on its own, since they can be spread far from the emitter. Those
        // skipped are not counted either.
        if (half <= 0 || at.x + half * aspect < 0 || at.x - half * aspect > view_.screenWidth ||
            at.y + half < 0 || at.y - half > view_.screenHeight)
            continue;
        batch_.AddQuad(at, half * aspect, half, ToSdl(e.ColorOf(p)));
        ++stats_.particles;
    }
    if (batch_.Empty()) return;
    ResetTint(texture);
    batch_.Draw(renderer_, texture);
    ++stats_.emitters;
}

}  // namespace engine::sdl
