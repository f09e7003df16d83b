#pragma once
#include "battle/DamageLedger.h"
#include "engine/Math.h"

namespace Unit::Bullet {

// One explosion of the pool kind `explosionId` at a world point, its harm counted for `source`:
// taken from the battle's explosion pool, activated, placed and started with its damage and
// radius (a flash when the damage is 0).
void BlastAt(int explosionId, engine::Vec3 at, float damage, float radius,
             Gameplay::DamageLedger::Source source);

}  // namespace Unit::Bullet
