#include "engine/sdl/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

constexpr float kMinSpacing = 0.25f;  // pixels; closer nodes add nothing visible
constexpr float kMaxMiter = 2.0f;     // a join reaches at most this many half-widths out

SDL_FPoint Sub(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}

SDL_FPoint Unit(SDL_FPoint v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y);
    return l > 1e-6f ? SDL_FPoint{v.x / l, v.y / l} : SDL_FPoint{1, 0};
}

// The left-hand side of the way from `from` to `to` as seen on a y-down screen, so a texture's top
// row runs along the left of a line (the top, for a line drawn left to right).
SDL_FPoint Normal(SDL_FPoint from, SDL_FPoint to) {
    const SDL_FPoint d = Unit(Sub(to, from));
    return {d.y, -d.x};
}

}  // namespace

void GeometryBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

void GeometryBatch::AddVertex(SDL_FPoint p, SDL_Color c, float u, float v) {
    vertices_.push_back(SDL_Vertex{p, c, SDL_FPoint{u, v}});
}

void GeometryBatch::AddPolyline(std::span<const Node> nodes, bool closed, bool feather) {
    kept_.clear();
    for (const Node& n : nodes) {
        if (!kept_.empty()) {
            const SDL_FPoint d = Sub(n.position, kept_.back().position);
            if (d.x * d.x + d.y * d.y < kMinSpacing * kMinSpacing) continue;
        }
        kept_.push_back(n);
    }
    if (closed && kept_.size() > 2) {
        const SDL_FPoint d = Sub(kept_.back().position, kept_.front().position);
        if (d.x * d.x + d.y * d.y < kMinSpacing * kMinSpacing) kept_.pop_back();
    }
    const size_t n = kept_.size();
    if (n < 2) return;
    closed = closed && n > 2;

    // Rows of vertices across the ribbon at each node: 2 (edge, edge) or 4 (fade, edge, edge, fade).
    const int rows = feather ? 4 : 2;
    const size_t count = closed ? n + 1 : n;  // a closed ribbon repeats its first node at the end
    const int base = static_cast<int>(vertices_.size());
    for (size_t k = 0; k < count; ++k) {
        const size_t i = k % n;
        const Node& node = kept_[i];
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const SDL_FPoint p = node.position;
        SDL_FPoint nIn{}, nOut{};
        if (hasPrev) nIn = Normal(kept_[(i + n - 1) % n].position, p);
        if (hasNext) nOut = Normal(p, kept_[(i + 1) % n].position);
        if (!hasPrev) nIn = nOut;
        if (!hasNext) nOut = nIn;
        SDL_FPoint m = Unit({nIn.x + nOut.x, nIn.y + nOut.y});
        if (nIn.x + nOut.x == 0 && nIn.y + nOut.y == 0) m = nIn;  // a full turn back
        const float cosHalf = std::max(m.x * nIn.x + m.y * nIn.y, 1.0f / kMaxMiter);
        const float reach = 1.0f / cosHalf;
        const float u = (closed && k == n) ? 1.0f : node.u;
        SDL_Color clear = node.color;
        clear.a = 0;
        auto at = [&](float w) { return SDL_FPoint{p.x + m.x * w * reach, p.y + m.y * w * reach}; };
        if (feather) {
            const float inner = std::max(node.halfWidth - 0.5f, 0.0f);
            const float outer = node.halfWidth + 0.5f;
            // A line thinner than a pixel fades instead of thinning below what the screen shows.
            SDL_Color c = node.color;
            if (node.halfWidth < 0.5f) c.a = static_cast<Uint8>(c.a * std::max(node.halfWidth * 2, 0.0f));
            AddVertex(at(outer), clear, u, 0);
            AddVertex(at(inner), c, u, 0);
            AddVertex(at(-inner), c, u, 1);
            AddVertex(at(-outer), clear, u, 1);
        } else {
            AddVertex(at(node.halfWidth), node.color, u, 0);
            AddVertex(at(-node.halfWidth), node.color, u, 1);
        }
    }
    for (size_t k = 0; k + 1 < count; ++k) {
        const int a = base + static_cast<int>(k) * rows;
        const int b = a + rows;
        for (int r = 0; r + 1 < rows; ++r) {
            indices_.insert(indices_.end(), {a + r, a + r + 1, b + r, a + r + 1, b + r + 1, b + r});
        }
    }
}

void GeometryBatch::AddQuad(SDL_FPoint c, float hw, float hh, SDL_Color color) {
    const int base = static_cast<int>(vertices_.size());
    AddVertex({c.x - hw, c.y - hh}, color, 0, 0);
    AddVertex({c.x + hw, c.y - hh}, color, 1, 0);
    AddVertex({c.x + hw, c.y + hh}, color, 1, 1);
    AddVertex({c.x - hw, c.y + hh}, color, 0, 1);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::AddSprite(const SDL_FPoint (&corners)[4], SDL_Color color, bool flipX, bool flipY) {
    const int base = static_cast<int>(vertices_.size());
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0;
    const float v0 = flipY ? 1.0f : 0.0f, v1 = 1 - v0;
    AddVertex(corners[0], color, u0, v0);
    AddVertex(corners[1], color, u1, v0);
    AddVertex(corners[2], color, u1, v1);
    AddVertex(corners[3], color, u0, v1);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GeometryBatch::Draw(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    }
    Clear();
}

}  // namespace engine::sdl
