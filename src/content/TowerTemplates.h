#pragma once
#include "data/TowerInfo.h"

namespace Unit::Tower {
class BaseTower;
}

// What a tower template carries beyond its table values: its look, the range trigger's wiring,
// the body a boss can reach and, for the archer line, the figures that shoot. Also the battle's
// warm-up of the tower pool.
namespace content {

// Finishes a tower template made by the unit template builder (which has given it its class,
// identity, range child and upgrade links).
void DressTower(Unit::Tower::BaseTower& tower, const Data::TowerInfo& identity);

// Figures on an archer tower of that identity (2, 3 on the first volley step, 4 on its top).
int ArcherFigureCount(const Data::TowerInfo& identity);
// The projectile kind the figures of that identity shoot.
int ArcherArrowId(const Data::TowerInfo& identity);
// The animation controller of the figures of that identity.
const char* ArcherController(const Data::TowerInfo& identity);

}  // namespace content
