#pragma once
#include "engine/Math.h"

namespace content {

// The world map "WorldMap": the twenty missions along the road over the cloud islands, the gem
// counter, the settings, encyclopedia, shop and upgrade buttons, and their popups.
void RegisterWorldMapScene();

constexpr int kWorldMapMissions = 20;
// Where mission `id` (0-based) stands on the map, in pixels of the 2048 × 1152 map art from its
// top left corner; the road in worldmap/map is drawn through these points.
engine::Vec2 MissionSpot(int id);
// Whether the last wave of mission `id` brings a boss (the mission file read with the table
// reader; a mission without a file has none).
bool MissionHasBoss(int id);

}  // namespace content
