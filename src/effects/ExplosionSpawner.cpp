/*
 * Takes explosions from a pool sorted by kind, starts them at a point, and gets them back when
 * they end or the field is cleared. Explode is the way out and PushExplosion the way in; the
 * warm-up uses the same pair to create the first instances. Unlike projectiles, explosions come
 * out of the pool without being activated, so the caller has to do it.
 */
#include "effects/ExplosionSpawner.h"

#include "engine/Scheduler.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Explosion {

ExplosionSpawner::ExplosionSpawner()
    : poolExplosion({.name = "ExplosionSpawner",
                     .noun = "explosion",
                     .kinds = kKinds,
                     .activateOnGet = false,
                     // Returned twice (its timer and a restart in one tick): listed once.
                     .listOnce = true},
                    &Constant::PrefabPath::Explosion) {}

void ExplosionSpawner::PushExplosion(BaseExplosion* explosion) {
    if (!explosion) return;
    explosion->go().SetActive(false);
    poolExplosion.Return(explosion, explosion->id, *this);
}

BaseExplosion* ExplosionSpawner::Explode(int id, engine::Vec3 at, float damage, float radius) {
    BaseExplosion* explosion = GetExplosion(id);
    if (!explosion) return nullptr;
    // Placed before activation, so a reused explosion does not appear for a moment at its last
    // position.
    explosion->go().SetPosition(at);
    // Needed for a reused explosion, which is still inactive; a new one is active already and is
    // unaffected.
    explosion->go().SetActive(true);
    // Init comes last, on an object that is already active and in place.
    explosion->Init(damage, radius);
    return explosion;
}

void ExplosionSpawner::WarmUp() {
    // With no templates listed nothing is made, and the running "explode" timers are left alone.
    if (warmUpTemplates.empty()) return;
    for (const engine::Ref<BaseExplosion>& templ : warmUpTemplates) {
        if (const BaseExplosion* t = templ.Get()) {
            if (BaseExplosion* e = GetExplosion(t->id)) PushExplosion(e);
        }
    }
    // The rest ahead; their return timers die with the others' below.
    for (const engine::Ref<BaseExplosion>& templ : warmUpTemplates) {
        // Ids outside 0 to 9 are skipped, as they would index past the end of `warmUpCount`.
        if (const BaseExplosion* t = templ.Get(); t && t->id >= 0 && t->id < kKinds)
            poolExplosion.MakeAhead(t->id, warmUpCount[static_cast<size_t>(t->id)], *this,
                                    [](BaseExplosion& e) { e.go().SetActive(false); });
    }
    engine::World::Get().scheduler().Kill("explode");
}

void ExplosionSpawner::PushAllExplosions() {
    scratch_.clear();
    engine::World::Get().FindObjectsOfType(scratch_);
    // Every explosion stops its timers before the first one is returned, so none is left to fire
    // for an explosion already in the pool.
    for (BaseExplosion* e : scratch_)
        e->Reset2();
    for (BaseExplosion* e : scratch_)
        PushExplosion(e);
    // Emptied so no pointers are kept between clearings; the vector's storage stays for the next
    // one.
    scratch_.clear();
}

}  // namespace Unit::Explosion
