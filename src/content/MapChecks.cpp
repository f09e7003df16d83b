/*
 * Checks each map from three sides: its layout file, the gate numbers in its mission table and its
 * built template. CheckMaps drives the work: it registers the template builders, loads a layout,
 * passes it to CheckMapLayout with the count from GatesUsed, and then lets CheckTemplate request
 * the same map's template. Problems are collected in the ContentReport, so one bad map does not
 * hide the others. A layout that cannot be loaded or parsed gets a single entry and skips its
 * remaining steps.
 */
#include "content/MapChecks.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/MapController.h"
#include "content/ContentChecks.h"
#include "content/MapTemplates.h"
#include "data/CSVReader.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprites.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"

namespace content {
namespace {

using engine::Vec2;

// Projects p onto the segment and clamps the result, so a point past an end is measured to that
// end. With a = (0, 0), b = (4, 0) and p = (6, 0), t is 24 / 16 = 1.5, clamped to 1, and the
// distance is 2. A segment of zero length uses t = 0 to avoid dividing by zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Vec2::Dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(Vec2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vec2::Distance(p, a + ab * t);
}

float DistanceToLines(Vec2 p, const MapLayout& map) {
    // Returned unchanged when no line has two nodes, so build points on such a map do not count as
    // standing on a road.
    float best = 1e9f;
    for (const auto& line : map.lines) {
        for (size_t i = 0; i + 1 < line.size(); ++i)
            best = std::min(best, DistanceToSegment(p, line[i], line[i + 1]));
    }
    return best;
}

// Gates the mission file uses: the highest "gate" + 1 (0 when the file is missing).
int GatesUsed(int mission) {
    Data::CSVTable table;
    try {
        table = Data::CSVReader::Read(Constant::FilePath::Map(mission));
    } catch (const engine::ResourceError&) {
        // Zero lets the line count test in CheckMapLayout pass, so a missing mission file adds no
        // problem of its own.
        return 0;
    }
    int gates = 0;
    // Rows without an integer gate are skipped. Gates count from 0, so a mission using just gates
    // 0 and 2 still yields 3.
    for (const Data::CSVRow& row : table) {
        auto it = row.find("gate");
        if (it != row.end())
            if (const int32_t* g = std::get_if<int32_t>(&it->second)) gates = std::max(gates, *g + 1);
    }
    return gates;
}

void CheckPoints(ContentReport& report, const std::string& file, const MapLayout& map) {
    struct Named {
        std::string name;
        Vec2 p;
    };
    // Both kinds of build point share one list, so the spacing test also covers a tower point
    // against a main tower point.
    std::vector<Named> all;
    for (size_t i = 0; i < map.towerPoints.size(); ++i)
        all.push_back({fmt::format("towerPoints[{}]", i), map.towerPoints[i]});
    for (size_t i = 0; i < map.mainTowerPoints.size(); ++i)
        all.push_back({fmt::format("mainTowerPoints[{}]", i), map.mainTowerPoints[i]});
    for (size_t i = 0; i < all.size(); ++i) {
        const Vec2 p = all[i].p;
        if (p.x < map.left || p.x > map.right || p.y < map.bottom || p.y > map.top)
            report.Add(file, -1, fmt::format("{} ({}, {}) is outside the bounds", all[i].name, p.x, p.y));
        if (DistanceToLines(p, map) < kRoadClearance)
            report.Add(file, -1, fmt::format("{} stands on a road", all[i].name));
        // Looking back at earlier points reports each pair once and keeps a point from being
        // compared with itself.
        for (size_t j = 0; j < i; ++j) {
            if (Vec2::Distance(p, all[j].p) < kBuildPointSpacing)
                report.Add(file, -1, fmt::format("{} overlaps {}", all[i].name, all[j].name));
        }
    }
}

void CheckTemplate(ContentReport& report, int id) {
    const std::string file = MapFileName(id);
    engine::GameObject* root = engine::Templates::TryGet(Constant::PrefabPath::Map(id));
    if (!root) {
        report.Add(file, -1, "the map template does not build");
        return;
    }
    if (root->tag != "map") report.Add(file, -1, "the map's root is not tagged \"map\"");
    if (!root->GetComponent<Gameplay::MapController>()) report.Add(file, -1, "the map has no MapController");
}

}  // namespace

void CheckMapLayout(ContentReport& report, const std::string& file, const MapLayout& map, int gates) {
    // Exact fits pass: bounds from -10.24 to 10.24 are 20.48 wide.
    if (map.right - map.left < kViewWidth || map.top - map.bottom < kViewHeight)
        report.Add(
            file, -1,
            fmt::format("bounds are smaller than the camera's view ({} x {})", kViewWidth, kViewHeight));
    if (map.lines.empty()) report.Add(file, -1, "the map has no line");
    // Spare lines are fine; having fewer lines than gates is the problem.
    if (static_cast<int>(map.lines.size()) < gates)
        report.Add(file, -1, fmt::format("{} lines, but the mission uses {} gates", map.lines.size(), gates));
    for (size_t i = 0; i < map.lines.size(); ++i) {
        if (map.lines[i].size() < 2)
            report.Add(file, -1, fmt::format("lines[{}] has fewer than two nodes", i));
    }
    CheckPoints(report, file, map);
    for (const MapLayout::Background& b : map.backgrounds) {
        if (!engine::Sprites::PixelSize(b.sprite))
            report.Add(file, -1, fmt::format("background sprite \"{}\" does not exist", b.sprite));
    }
}

void CheckMaps(ContentReport& report) {
    RegisterMapTemplates();
    for (int id = 0; id < kMapCount; ++id) {
        const std::string file = MapFileName(id);
        MapLayout map;
        try {
            map = LoadMapLayout(id);
        } catch (const engine::ResourceError&) {
            report.Add(file, -1, "the map file does not exist");
            continue;
        } catch (const MapFormatError& e) {
            report.Add(file, -1, e.what());
            continue;
        }
        // Reached once the layout has parsed, so missing and malformed files are not counted as
        // checked.
        report.Checked();
        CheckMapLayout(report, file, map, GatesUsed(id));
        CheckTemplate(report, id);
    }
}

void RegisterMapChecks() {
    ContentChecks::Register("maps", CheckMaps);
}

}  // namespace content
