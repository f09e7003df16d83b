#pragma once

namespace Unit::Tower {
class MainTower;
}

namespace content {

// The parts of a main tower's template beyond its body: the mode button pictures, its fire
// points, and the kind's own pieces (the phoenix on its perch, the thunder tower's rods, bolt and
// ring of sparks, the autobot's flag), with the projectile templates each one launches.
void AddMainTowerParts(Unit::Tower::MainTower& tower);

// Every sprite these parts show (the content check).
const char* const* MainTowerPartSprites(int& count);

}  // namespace content
