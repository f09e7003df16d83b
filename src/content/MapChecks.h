#pragma once
#include "content/ContentReport.h"
#include "content/MapLayout.h"

namespace content {

// Registers the "maps" check.
void RegisterMapChecks();

// Every shipped map: its file reads, its template builds, and what a player would trip over is
// reported (lines too short or fewer than the gates its mission uses, build points outside the
// bounds, on a road or on top of each other, missing art).
void CheckMaps(ContentReport& report);

// The problems of one map layout, for `file`; `gates` is the number of gates its mission uses.
void CheckMapLayout(ContentReport& report, const std::string& file, const MapLayout& map, int gates);

// Clearances the map art is drawn for, in world units.
constexpr float kRoadClearance = 0.6f;      // from a build point to the middle of a road
constexpr float kBuildPointSpacing = 1.2f;  // between two build points
// The camera's view: always this wide, and this tall at most (4:3 screens; 16:9 shows 11.52).
constexpr float kViewWidth = 20.48f;
constexpr float kViewHeight = 15.36f;

}  // namespace content
