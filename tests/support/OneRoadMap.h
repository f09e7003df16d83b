#pragma once
#include <string>
#include <string_view>

namespace cktest {

// A map file's text with every line replaced by one and the same straight road, running left to
// right across the map at `offset` world units below a build point ("TowerPoint8",
// "MainTowerPoint1"). Whichever line an enemy picks, it passes that point the same way, so a
// script that watches one tower meet a pack does not hang on the shipped roads' shapes.
std::string OneRoadMap(int mapFile, std::string_view point, float offset = 0.7f);

}  // namespace cktest
