#pragma once
#include <SDL.h>

#include <span>
#include <vector>

namespace engine::sdl {

// Triangles gathered for one SDL_RenderGeometry call: thick polylines (lines, trails) and quads
// (particles), in screen pixels. The buffers are kept between draws, so once they have grown to
// the largest frame nothing allocates.
class GeometryBatch {
public:
    // One point of a polyline: where, how wide, what colour, and how far along (texture u).
    struct Node {
        SDL_FPoint position;
        float halfWidth;
        SDL_Color color;
        float u;
    };

    bool Empty() const { return indices_.empty(); }
    void Clear();

    // A ribbon through the nodes with mitred joins (clamped at sharp turns so spikes stay short).
    // Nodes closer than a fraction of a pixel to the previous one are skipped. `closed` joins the
    // last node back to the first. `feather` adds a one-pixel fade on both edges, which stands in
    // for antialiasing on plain-colour lines.
    void AddPolyline(std::span<const Node> nodes, bool closed, bool feather);
    // An axis-aligned quad centred on `centre`, with the whole texture on it.
    void AddQuad(SDL_FPoint centre, float halfWidth, float halfHeight, SDL_Color color);

    // A quad of any shape (a turned sprite): corners in the order top-left, top-right,
    // bottom-right, bottom-left of the texture, which is mirrored when asked.
    void AddSprite(const SDL_FPoint (&corners)[4], SDL_Color color, bool flipX, bool flipY);

    // Draws what was added (with `texture`, or plain colours when null) and clears the batch.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture);

private:
    void AddVertex(SDL_FPoint p, SDL_Color c, float u, float v);

    std::vector<Node> kept_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine::sdl
