#pragma once
#include <string>
#include <string_view>

#include "content/MapLayout.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

// The map templates "Maps/map_0" … "Maps/map_9", each built from its file assets/Maps/map_N.json.
namespace content {

constexpr int kMapCount = 10;

// Registers a builder for each map path. Safe to call more than once.
void RegisterMapTemplates();

// The template hierarchy of a map: root tagged "map" with the MapController; children
// "Background0"…, "Line0"… (each with "Node0"…), "TowerPoint0"…, "MainTowerPoint0"…, "Director0"….
engine::GameObject* BuildMapTemplate(const MapLayout& layout, std::string_view name);

// A build point at `position` under the map's root, tagged "tower_point", z = y / 10. `main` makes
// a main build point. This is where the build point behaviour is attached.
engine::GameObject* MakeBuildPoint(engine::GameObject* root, const std::string& name, engine::Vec2 position,
                                   bool main);

}  // namespace content
