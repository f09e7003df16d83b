#pragma once
#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// What the engine knows about sprite images without drawing them: assets/Sprites/<name>.svg
// (or .png) and its size in pixels.
class Sprites {
public:
    // The sprite's pixel size: an SVG's root width and height (or its viewBox when they are missing
    // or relative), a PNG's header. Cached per name; absent when the file is missing or unreadable.
    static std::optional<Vec2> PixelSize(std::string_view name);
    // Forgets cached sizes (tests that switch the assets overlay).
    static void ClearCache();

    static std::optional<Vec2> SvgSize(std::string_view svgText);
    static std::optional<Vec2> PngSize(std::string_view bytes);
};

}  // namespace engine
