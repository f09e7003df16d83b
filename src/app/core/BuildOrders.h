#pragma once
#include <vector>

#include "app/core/ReferencePlayer.h"

namespace app {

// The build orders the balance is measured with, by name.
namespace BuildOrders {

// Builds nothing: starts the first wave and watches.
BuildOrder Idle();
// `n` archers on the best points, never upgraded past `topLevel`; no early calls, no items, so
// the first mission's promises read as plain arithmetic of towers against waves.
BuildOrder Archers(int n, int topLevel);
// Archers only, on every point.
BuildOrder ArchersWide();
BuildOrder ArchersFewEarly();
// The mixed orders the suite holds to winning missions 1-7: wide, interleaved and few upgraded
// early, each with a main tower.
std::vector<BuildOrder> Mixed();
// The wide mixed plan with no main tower: against ArchersWide() only the kinds differ.
BuildOrder MixedWideNoMainTower();
// MixedWideNoMainTower() with a main tower (0 phoenix, 1 alchemy, 2 thunder, 3 autobot) bought
// first, out of the starting gold the plain plan spends on regular towers.
BuildOrder MainTowerFirst(int mainTower);
// The order using only the items named (both: the order itself; neither: no items).
BuildOrder WithItems(BuildOrder o, bool meteors, bool freeze);
// Every order of the report: the archer orders, then more mixed ones with other forks, kinds and
// main towers.
std::vector<BuildOrder> Report();

}  // namespace BuildOrders

}  // namespace app
