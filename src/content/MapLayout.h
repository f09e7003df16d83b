#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace content {

// A map as its file describes it (assets/Maps/map_N.json; the format is in docs/maps.md).
// World units, y up, the map's centre at the origin.
struct MapLayout {
    struct Background {
        std::string sprite;
        engine::Vec2 position;
        int order = -100;
    };
    struct Director {
        std::vector<engine::Vec2> path;  // its own path, or the nodes of `line`
        int line = -1;
        float speed = 3;  // world units per second along the path
    };

    std::string name;
    float left = 0, right = 0, bottom = 0, top = 0;  // the camera's bounds
    std::vector<Background> backgrounds;
    std::vector<std::vector<engine::Vec2>> lines;  // nodes in walking order
    std::vector<engine::Vec2> towerPoints;
    std::vector<engine::Vec2> mainTowerPoints;
    std::vector<Director> directors;

    // The path a director runs: its own, else its line's nodes (empty when neither exists).
    std::vector<engine::Vec2> DirectorPath(const Director& d) const;
};

// A map file that does not describe a map; the text names the key at fault.
class MapFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a map file's text. Throws MapFormatError.
MapLayout ParseMapLayout(std::string_view json);
// The map resource "Maps/map_" + id. Throws engine::ResourceError when there is none and
// MapFormatError when it does not parse.
MapLayout LoadMapLayout(int id);
// "Maps/map_" + id + ".json", as problems name it.
std::string MapFileName(int id);

}  // namespace content
