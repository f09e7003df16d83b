/*
 * Turns a map's JSON text into a MapLayout, or throws MapFormatError naming the place at fault.
 * ParseMapLayout walks the top-level keys and hands each value, with its path in the document, to
 * small typed readers that call Fail on a mismatch. Lines must be read before directors, because a
 * director's line index is checked against the lines already stored. Bounds and the lists must be
 * present, though a list may be empty, while the name is optional. LoadMapLayout fetches the text
 * first and lets resource errors through unchanged.
 */
#include "content/MapLayout.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Resources.h"
#include "foundation/Constant.h"

namespace content {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw MapFormatError(fmt::format("{}: {}", where, what));
}

float Number(const json& j, std::string_view where) {
    if (!j.is_number()) Fail(where, "expected a number");
    // A double beyond float range would not convert to anything meaningful.
    const double value = j.get<double>();
    // The test must come before the cast: 1e39 is a valid double but lies above the largest float,
    // about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        Fail(where, "number out of range");
    return static_cast<float>(value);
}

int Integer(const json& j, std::string_view where, std::string_view what) {
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) Fail(where, what);
    } else if (!j.is_number_integer() || !std::in_range<int>(j.get<int64_t>())) {
        Fail(where, what);
    }
    return j.get<int>();
}

engine::Vec2 Point(const json& j, std::string_view where) {
    // The size has to be known before j[0] and j[1] are read, since indexing a const JSON array
    // past its end is undefined.
    if (!j.is_array() || j.size() != 2) Fail(where, "expected a point [x, y]");
    return {Number(j[0], where), Number(j[1], where)};
}

// Each point gets its index added to the path, so an error reads like "lines[2].nodes[5]: expected
// a number". An empty list is accepted.
std::vector<engine::Vec2> Points(const json& j, std::string_view where) {
    if (!j.is_array()) Fail(where, "expected a list of points");
    std::vector<engine::Vec2> out;
    for (size_t i = 0; i < j.size(); ++i)
        out.push_back(Point(j[i], fmt::format("{}[{}]", where, i)));
    return out;
}

// The reference returned points into `obj`, so it is valid only as long as the parsed document
// lives.
const json& Member(const json& obj, const char* key, std::string_view where) {
    auto it = obj.find(key);
    if (it == obj.end()) Fail(where, fmt::format("\"{}\" is missing", key));
    return *it;
}

const json& List(const json& obj, const char* key) {
    const json& j = Member(obj, key, "map");
    if (!j.is_array()) Fail(key, "expected a list");
    return j;
}

void ReadBounds(const json& root, MapLayout& map) {
    const json& b = Member(root, "bounds", "map");
    if (!b.is_object()) Fail("bounds", "expected an object");
    map.left = Number(Member(b, "left", "bounds"), "bounds.left");
    map.right = Number(Member(b, "right", "bounds"), "bounds.right");
    map.bottom = Number(Member(b, "bottom", "bounds"), "bounds.bottom");
    map.top = Number(Member(b, "top", "bounds"), "bounds.top");
    // Equal edges are refused too, so a parsed map has a width and height above zero.
    if (map.left >= map.right || map.bottom >= map.top) Fail("bounds", "left/bottom must be below right/top");
}

void ReadBackgrounds(const json& root, MapLayout& map) {
    const json& list = List(root, "backgrounds");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("backgrounds[{}]", i);
        const json& b = list[i];
        if (!b.is_object()) Fail(where, "expected an object");
        const json& sprite = Member(b, "sprite", where);
        if (!sprite.is_string()) Fail(where + ".sprite", "expected a sprite name");
        MapLayout::Background bg{sprite.get<std::string>(), {}, -100};
        if (auto it = b.find("position"); it != b.end()) bg.position = Point(*it, where + ".position");
        if (auto it = b.find("order"); it != b.end()) {
            bg.order = Integer(*it, where + ".order", "expected an integer");
        }
        map.backgrounds.push_back(std::move(bg));
    }
}

void ReadDirectors(const json& root, MapLayout& map) {
    const json& list = List(root, "directors");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = fmt::format("directors[{}]", i);
        const json& d = list[i];
        if (!d.is_object()) Fail(where, "expected an object");
        MapLayout::Director director;
        if (auto it = d.find("line"); it != d.end()) {
            director.line = Integer(*it, where + ".line", "expected a line index");
            // An explicit -1 is refused as well; a director without a line has to leave the key
            // out.
            if (director.line < 0 || director.line >= static_cast<int>(map.lines.size()))
                Fail(where + ".line", "names no line");
        }
        if (auto it = d.find("path"); it != d.end()) director.path = Points(*it, where + ".path");
        if (auto it = d.find("speed"); it != d.end()) director.speed = Number(*it, where + ".speed");
        // AddDirectors divides the path length by this speed, so zero must not get through. The
        // default of 3 applies when the key is absent.
        if (director.speed <= 0) Fail(where + ".speed", "must be above 0");
        // Checks the path that will really be used. A one-point "path" fails even beside a valid
        // "line", because any non-empty path takes precedence.
        if (map.DirectorPath(director).size() < 2)
            Fail(where, "needs a line or a path of at least two points");
        map.directors.push_back(std::move(director));
    }
}

}  // namespace

std::vector<engine::Vec2> MapLayout::DirectorPath(const Director& d) const {
    if (!d.path.empty()) return d.path;
    // The range is tested again here because a layout filled in by code has not been through
    // ReadDirectors.
    if (d.line >= 0 && d.line < static_cast<int>(lines.size())) return lines[static_cast<size_t>(d.line)];
    return {};
}

MapLayout ParseMapLayout(std::string_view text) {
    json root;
    try {
        // Parsing alone sits in the try block. The readers check a value's type before converting
        // it, so their complaints come from Fail with a path attached.
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Syntax errors and numbers too large for a double alike.
        throw MapFormatError(fmt::format("not JSON: {}", e.what()));
    }
    if (!root.is_object()) Fail("map", "expected an object");
    MapLayout map;
    // A name of the wrong type is ignored and left empty, unlike the keys below, which throw.
    if (auto it = root.find("name"); it != root.end() && it->is_string()) map.name = it->get<std::string>();
    ReadBounds(root, map);
    ReadBackgrounds(root, map);
    const json& lines = List(root, "lines");
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string where = fmt::format("lines[{}]", i);
        if (!lines[i].is_object()) Fail(where, "expected an object");
        map.lines.push_back(Points(Member(lines[i], "nodes", where), where + ".nodes"));
    }
    map.towerPoints = Points(List(root, "towerPoints"), "towerPoints");
    map.mainTowerPoints = Points(List(root, "mainTowerPoints"), "mainTowerPoints");
    ReadDirectors(root, map);
    return map;
}

MapLayout LoadMapLayout(int id) {
    return ParseMapLayout(engine::Resources::LoadText(Constant::PrefabPath::Map(id), {".json"}));
}

std::string MapFileName(int id) {
    return Constant::PrefabPath::Map(id) + ".json";
}

}  // namespace content
