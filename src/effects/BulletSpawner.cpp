#include "effects/BulletSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {

BaseBullet* BulletSpawner::GetBullet(int id) {
    if (id < 0) {
        engine::Log::Errorf("BulletSpawner: no projectile kind {}", id);
        return nullptr;
    }
    if (id < kKinds) {
        auto& idle = poolBullet[static_cast<size_t>(id)];
        // A pooled projectile destroyed with its scene reads as null; skip such leftovers.
        while (!idle.empty() && !idle.back())
            idle.pop_back();
        if (!idle.empty()) {
            BaseBullet* bullet = idle.back().Get();
            idle.pop_back();
            bullet->go().SetActive(true);
            bullet->go().SetParent(&go());
            return bullet;
        }
    }
    engine::GameObject* made = engine::InstantiatePath(Constant::PrefabPath::Bullet(id), &go());
    if (!made) return nullptr;
    BaseBullet* bullet = made->GetComponent<BaseBullet>();
    if (!bullet) {
        engine::Log::Errorf("BulletSpawner: template {} has no projectile", Constant::PrefabPath::Bullet(id));
        engine::Destroy(made);
        return nullptr;
    }
    return bullet;
}

void BulletSpawner::PushBullet(BaseBullet* bullet) {
    if (!bullet) return;
    bullet->go().SetActive(false);
    if (bullet->id < 0 || bullet->id >= kKinds) {
        engine::Log::Errorf("BulletSpawner: no pool for projectile kind {}", bullet->id);
        return;
    }
    engine::Routines().Run(ListLater(engine::Ref<BulletSpawner>(this), engine::Ref<BaseBullet>(bullet)),
                           engine::Segment::Update, {}, &go());
}

engine::Routine BulletSpawner::ListLater(engine::Ref<BulletSpawner> spawner, engine::Ref<BaseBullet> bullet) {
    co_await engine::WaitSeconds{kReturnDelay};
    BulletSpawner* self = spawner.Get();
    BaseBullet* b = bullet.Get();
    if (self && b && b->id >= 0 && b->id < kKinds)
        self->poolBullet[static_cast<size_t>(b->id)].push_back(bullet);
}

void BulletSpawner::WarmUp() {
    for (const engine::Ref<BaseBullet>& templ : warmUpTemplates) {
        if (const BaseBullet* t = templ.Get()) {
            if (BaseBullet* b = GetBullet(t->id)) PushBullet(b);
        }
    }
}

void BulletSpawner::PushAllBullets() {
    std::vector<BaseBullet*> active;
    engine::World::Get().FindObjectsOfType(active);
    for (BaseBullet* bullet : active) {
        // The phoenix and the thunder ring live on their towers and leave with them.
        if (bullet->id >= 0) PushBullet(bullet);
    }
}

size_t BulletSpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolBullet[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& b) { return bool(b); }));
}

}  // namespace Unit::Bullet
