#pragma once
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// The point of a sprite that sits on its object's position, as fractions of the image from its
// top-left corner. The image's centre unless the SVG root says otherwise with
// data-pivot="x y" — for example "0.5 0.9" for a unit standing on its shadow. Renderers ignore the
// attribute, so the art stays a plain SVG.
class SpritePivot {
public:
    static constexpr Vec2 kCentre{0.5f, 0.5f};

    // Cached per name; the centre for missing files, PNGs and unreadable pivots.
    static Vec2 Of(std::string_view name);
    // The pivot an SVG text declares, or the centre.
    static Vec2 FromSvg(std::string_view svgText);
    // A data-pivot value: two numbers in [0, 1] separated by spaces or a comma.
    static std::optional<Vec2> ParseValue(std::string_view value);
    static void ClearCache();
};

}  // namespace engine
