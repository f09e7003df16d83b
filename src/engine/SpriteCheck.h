#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Lint for the sprite art under assets/Sprites, for the content check. The game rasterises SVGs
// with nanosvg, which silently drops some SVG features; each is reported with what to do instead.
class SpriteCheck {
public:
    // Problems of one SVG text, each named once: no readable size; <text>, <use>, <image>, clip
    // paths, masks and filters (not drawn); CSS selectors other than .class (not applied);
    // bounding-box gradient coordinates written as plain fractions (drawn as flat colour); a
    // data-pivot that is not two fractions.
    static std::vector<std::string> CheckSvg(std::string_view svgText);
    // Every sprite file, overlay included, in path order: "Sprites/demo/star.svg: <problem>".
    static std::vector<std::string> CheckAll();
};

}  // namespace engine
