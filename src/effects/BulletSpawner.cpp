/*
 * Hands projectiles back to a pool sorted by kind, fills that pool before play, and empties the
 * field on a restart. All three routes go through PushBullet, which deactivates the object before
 * the pool takes it, so a projectile's own OnDisable cleanup comes first.
 */
#include "effects/BulletSpawner.h"

#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {

BulletSpawner::BulletSpawner()
    : poolBullet(
          {.name = "BulletSpawner", .noun = "projectile", .kinds = kKinds, .returnDelay = kReturnDelay},
          &Constant::PrefabPath::Bullet) {}

void BulletSpawner::PushBullet(BaseBullet* bullet) {
    if (!bullet) return;
    bullet->go().SetActive(false);
    poolBullet.Return(bullet, bullet->id, *this);
}

void BulletSpawner::WarmUp() {
    for (const engine::Ref<BaseBullet>& templ : warmUpTemplates) {
        if (const BaseBullet* t = templ.Get()) {
            // Taking one out and returning it at once creates the first instance of the kind and
            // leaves it in the pool.
            if (BaseBullet* b = GetBullet(t->id)) PushBullet(b);
        }
    }
    for (const engine::Ref<BaseBullet>& templ : warmUpTemplates) {
        // The id indexes `warmUpCount`, so it must lie in 0 to 19 before the lookup.
        if (const BaseBullet* t = templ.Get(); t && t->id >= 0 && t->id < kKinds)
            poolBullet.MakeAhead(t->id, warmUpCount[static_cast<size_t>(t->id)], *this,
                                 [](BaseBullet& b) { b.go().SetActive(false); });
    }
}

void BulletSpawner::PushAllBullets() {
    std::vector<BaseBullet*> active;
    // Gathered in full before the first return, so deactivating projectiles cannot disturb the
    // search.
    engine::World::Get().FindObjectsOfType(active);
    for (BaseBullet* bullet : active) {
        // The phoenix and the thunder ring live on their towers and leave with them.
        if (bullet->id >= 0) PushBullet(bullet);
    }
}

}  // namespace Unit::Bullet
