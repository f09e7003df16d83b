/*
 * Builds a test map by loading a shipped map's JSON, looking up a build point and giving each of
 * the map's lines the same flat list of nodes. The point's position sets both the road's height
 * and where its nodes cluster.
 */
#include "support/OneRoadMap.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace cktest {

std::string OneRoadMap(int mapFile, std::string_view point, float offset) {
    const std::string file =
        std::string(CK_SOURCE_ASSETS_DIR) + "/Maps/map_" + std::to_string(mapFile) + ".json";
    std::ifstream in(file);
    nlohmann::json map = nlohmann::json::parse(in);
    const bool main = point.starts_with("MainTowerPoint");
    // The prefix length is cut off to leave the index: "MainTowerPoint1" drops 14 characters,
    // "TowerPoint8" drops 10.
    const std::string_view number = point.substr(main ? 14 : 10);
    const nlohmann::json& points = map[main ? "mainTowerPoints" : "towerPoints"];
    const size_t index = std::stoul(std::string(number));
    // Must come before the lookups below, which do not check bounds; a point list absent from the
    // map reads as size 0 and throws here too.
    if (index >= points.size()) throw std::runtime_error("no " + std::string(point) + " in " + file);
    const float x = points[index][0].get<float>();
    const float y = points[index][1].get<float>() - offset;
    const float left = map["bounds"]["left"].get<float>();
    const float right = map["bounds"]["right"].get<float>();
    // A few nodes, so the walkers' scatter at each node keeps the pack about as loose as on a map.
    nlohmann::json road = nlohmann::json::array();
    float last = left - 1.0f;
    for (const float at : {left - 0.8f, x - 4.0f, x - 1.5f, x + 1.5f, x + 4.0f, right - 0.5f}) {
        if (at <= last + 0.5f || at > right - 0.5f + 1e-3f) continue;
        road.push_back({at, y});
        last = at;
    }
    for (nlohmann::json& line : map["lines"])
        line["nodes"] = road;
    return map.dump();
}

}  // namespace cktest
