/*
 * Sets off a pooled explosion in a given source's name, and does nothing when no explosion pool
 * exists.
 */
#include "effects/BlastAt.h"

#include "effects/ExplosionSpawner.h"

namespace Unit::Bullet {

void BlastAt(int explosionId, engine::Vec3 at, float damage, float radius,
             Gameplay::DamageLedger::Source source) {
    auto* pool = Unit::Explosion::ExplosionSpawner::Instance();
    if (!pool) return;
    // Opened before Explode so the source is already named while the explosion starts.
    Gameplay::DamageLedger::Scope named(source);
    pool->Explode(explosionId, at, damage, radius);
}

}  // namespace Unit::Bullet
