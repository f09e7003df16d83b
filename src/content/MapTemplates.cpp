/*
 * Turns a MapLayout into a hierarchy of template objects and registers a builder for each map
 * path. The registered callback goes through BuildFromFile, which loads the layout and passes it
 * to BuildMapTemplate. That creates the root and its MapController, then adds backgrounds, lines,
 * build points and directors as children, filling the controller's line and director lists on the
 * way. A missing or malformed file is logged and yields nullptr instead of an exception.
 */
#include "content/MapTemplates.h"

#include <fmt/format.h>

#include <vector>

#include "battle/Director.h"
#include "battle/LineController.h"
#include "battle/MapController.h"
#include "content/BuildPointBuilder.h"
#include "engine/CatmullRom.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TrailRenderer.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

GameObject* Child(GameObject* parent, const std::string& name) {
    return engine::World::Get().CreateTemplateObject(name, parent);
}

// Lines and nodes are appended in file order, so ListLine[i] matches layout.lines[i] and listNode
// keeps the walking order. Reordering either loop's output would change which line an index refers
// to.
void AddLines(GameObject* root, const MapLayout& layout, Gameplay::MapController& map) {
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        GameObject* lineObj = Child(root, fmt::format("Line{}", i));
        auto* line = lineObj->AddComponent<Gameplay::LineController>();
        const std::vector<Vec2>& nodes = layout.lines[i];
        for (size_t n = 0; n < nodes.size(); ++n) {
            GameObject* node = Child(lineObj, fmt::format("Node{}", n));
            node->localPosition = Vec3(nodes[n]);
            line->listNode.push_back(node->Ref());
        }
        map.ListLine.emplace_back(line);
    }
}

// Expects each director to have at least two path points and a speed above zero. ParseMapLayout
// enforces both, but a layout put together in code must meet them itself: front() on an empty
// waypoint list is undefined, and the speed is a divisor.
void AddDirectors(GameObject* root, const MapLayout& layout, Gameplay::MapController& map) {
    for (size_t i = 0; i < layout.directors.size(); ++i) {
        const MapLayout::Director& d = layout.directors[i];
        GameObject* obj = Child(root, fmt::format("Director{}", i));
        auto* marker = obj->AddComponent<engine::SpriteRenderer>("maps/director");
        marker->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
        auto* trail = obj->AddComponent<engine::TrailRenderer>();
        trail->time = 1.2f;
        // Warm gold reads on every road colour, pale sand and snow included.
        trail->startWidth = 0.26f;
        // Width and alpha both run down to zero, so the tail tapers and fades instead of ending in
        // a hard edge.
        trail->endWidth = 0;
        trail->startColor = engine::Color(1, 0.84f, 0.3f, 0.9f);
        trail->endColor = engine::Color(1, 0.9f, 0.5f, 0);
        trail->minVertexDistance = 0.08f;
        auto* director = obj->AddComponent<Gameplay::Director>();
        director->t = trail;
        for (Vec2 p : layout.DirectorPath(d))
            director->waypoints.emplace_back(p);
        // One lap at the guide's speed along the curve it actually runs.
        const float length = engine::CatmullRom(director->waypoints).Length();
        // A curve 24 units long at speed 3 gives a lap of 8 seconds. The waypoints must be
        // complete before the length is measured.
        director->duration = length / d.speed;
        obj->localPosition = director->waypoints.front();
        map.listDirector.emplace_back(director);
    }
}

GameObject* BuildFromFile(std::string_view path, int id) {
    try {
        // The root is named after the last part of the path: "Maps/map_3" gives "map_3". Without a
        // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
        return BuildMapTemplate(LoadMapLayout(id), path.substr(path.rfind('/') + 1));
    } catch (const engine::ResourceError&) {
        engine::Log::Errorf("{} does not exist", MapFileName(id));
    } catch (const MapFormatError& e) {
        engine::Log::Errorf("{}: {}", MapFileName(id), e.what());
    }
    return nullptr;
}

}  // namespace

GameObject* MakeBuildPoint(GameObject* root, const std::string& name, Vec2 position, bool main) {
    GameObject* point = Child(root, name);
    point->tag = std::string(Constant::Tag::TowerPoint);
    // A point at y = -3 gets z = -0.3, and one at y = 2 gets z = 0.2.
    point->localPosition = Vec3(position, position.y / 10);  // lower on screen, drawn in front
    auto* pad =
        point->AddComponent<engine::SpriteRenderer>(main ? "maps/main_build_point" : "maps/build_point");
    // Sorts above a background at the default order of -100; a background given an order above 1
    // in its file would sort past the pad.
    pad->sortingOrder = 1;
    AttachBuildPoint(point, main);
    return point;
}

// Does no validation of its own and takes the layout as given. The map pointer is passed on to
// AddLines and AddDirectors, so the controller has to be added before either runs.
GameObject* BuildMapTemplate(const MapLayout& layout, std::string_view name) {
    GameObject* root = engine::World::Get().CreateTemplateObject(name);
    root->tag = "map";
    auto* map = root->AddComponent<Gameplay::MapController>();
    map->leftBound = layout.left;
    map->rightBound = layout.right;
    map->bottomBound = layout.bottom;
    map->topBound = layout.top;

    for (size_t i = 0; i < layout.backgrounds.size(); ++i) {
        const MapLayout::Background& b = layout.backgrounds[i];
        GameObject* bg = Child(root, fmt::format("Background{}", i));
        bg->localPosition = Vec3(b.position);
        bg->AddComponent<engine::SpriteRenderer>(b.sprite)->sortingOrder = b.order;
    }
    AddLines(root, layout, *map);
    for (size_t i = 0; i < layout.towerPoints.size(); ++i)
        MakeBuildPoint(root, fmt::format("TowerPoint{}", i), layout.towerPoints[i], false);
    for (size_t i = 0; i < layout.mainTowerPoints.size(); ++i)
        MakeBuildPoint(root, fmt::format("MainTowerPoint{}", i), layout.mainTowerPoints[i], true);
    AddDirectors(root, layout, *map);
    return root;
}

void RegisterMapTemplates() {
    for (int id = 0; id < kMapCount; ++id) {
        // The id is captured by value because the callback can run long after this loop has ended.
        // The map file is read when the callback runs, not at registration.
        engine::Templates::Register(Constant::PrefabPath::Map(id),
                                    [id](std::string_view path) { return BuildFromFile(path, id); });
    }
}

}  // namespace content
