#pragma once
#include "data/TowerInfo.h"

namespace Unit::Tower {
class BaseTower;
}

namespace content {

// The parts of the liquid, lightning and artillery kinds: fire points, projectiles, the bolt line
// and its look, flashes and the strike sound. Which level and branch launches what is decided here
// (and by the tower's animation, which calls the launch): see docs/content.md.
void AddKindParts(Unit::Tower::BaseTower& tower, const Data::TowerInfo& identity);

}  // namespace content
