#include "effects/BlastAt.h"

namespace Unit::Bullet {

void BlastAt(int explosionId, engine::Vec3 at, float damage, float radius) {
    (void)explosionId;
    (void)at;
    (void)damage;
    (void)radius;
}

}  // namespace Unit::Bullet
