#pragma once

namespace engine {
class GameObject;
}
namespace WorldMap {
class EncyclopediaController;
}

namespace content {

// The world map's encyclopedia popup ("encyclopedia"): a page per regular tower kind with its
// whole upgrade line, then the enemies six to a page. Names, descriptions and numbers are read
// from the unit templates, which the tables (and the bought upgrades) have written, so the pages
// always match the game. Section tabs, page arrows and a close button.
WorldMap::EncyclopediaController* BuildEncyclopedia(engine::GameObject* canvas);

constexpr int kEnemiesPerPage = 6;

}  // namespace content
