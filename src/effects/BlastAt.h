#pragma once
#include "engine/Math.h"

namespace Unit::Bullet {

// One explosion of the pool kind `explosionId` at a world point: taken from the battle's
// explosion pool, activated, placed and started with its damage and radius (a flash when the
// damage is 0). Nothing happens for a kind without a template.
void BlastAt(int explosionId, engine::Vec3 at, float damage, float radius);

}  // namespace Unit::Bullet
