#pragma once
#include "content/ContentReport.h"

namespace content {

// Registers the "tower kinds" check.
void RegisterTowerKindChecks();

// What the liquid, lightning and artillery kinds need to fight as their cards say: every chain
// keeps each jump at or above 0 damage (a negative jump would heal), every launching kind has a
// projectile and a fire point, every lightning tower has its bolt and flash.
void CheckTowerKinds(ContentReport& report);

}  // namespace content
