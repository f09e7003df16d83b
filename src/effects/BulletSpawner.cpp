#include "effects/BulletSpawner.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {

BulletSpawner::BulletSpawner() : poolBullet(kKinds), ahead_(kKinds) {
    for (int id = 0; id < kKinds; ++id)
        paths_.push_back(Constant::PrefabPath::Bullet(id));
}

BulletSpawner::BulletSpawner(const BulletSpawner& other)
    : ComponentT(other),
      poolBullet(kKinds),
      warmUpTemplates(other.warmUpTemplates),
      warmUpCount(other.warmUpCount),
      paths_(other.paths_),
      ahead_(kKinds) {}

const std::string& BulletSpawner::PathOf(int id) {
    if (id < kKinds) return paths_[static_cast<size_t>(id)];
    beyond_ = Constant::PrefabPath::Bullet(id);  // kinds without a pool are made each time anyway
    return beyond_;
}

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
        auto& ahead = ahead_[static_cast<size_t>(id)];
        while (!ahead.empty() && !ahead.back())
            ahead.pop_back();
        if (!ahead.empty()) {
            BaseBullet* bullet = ahead.back().Get();
            ahead.pop_back();
            bullet->go().SetActive(true);
            bullet->go().SetParent(&go());
            return bullet;
        }
    }
    return Instantiate(id);
}

BaseBullet* BulletSpawner::Instantiate(int id) {
    engine::GameObject* made = engine::InstantiatePath(PathOf(id), &go());
    if (!made) return nullptr;
    BaseBullet* bullet = made->GetComponent<BaseBullet>();
    if (!bullet) {
        engine::Log::Errorf("BulletSpawner: template {} has no projectile", PathOf(id));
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

engine::Routine BulletSpawner::ListLater(engine::Ref<BulletSpawner> spawner, engine::Ref<BaseBullet> bullet,
                                         bool ahead) {
    co_await engine::WaitSeconds{kReturnDelay};
    BulletSpawner* self = spawner.Get();
    BaseBullet* b = bullet.Get();
    if (self && b && b->id >= 0 && b->id < kKinds)
        (ahead ? self->ahead_ : self->poolBullet)[static_cast<size_t>(b->id)].push_back(bullet);
}

void BulletSpawner::WarmUp() {
    for (const engine::Ref<BaseBullet>& templ : warmUpTemplates) {
        if (const BaseBullet* t = templ.Get()) {
            if (BaseBullet* b = GetBullet(t->id)) PushBullet(b);
        }
    }
    // The rest ahead, without moving the game's random stream (emitters seed from it as they wake).
    const engine::Random::State random = engine::Random::Save();
    for (const engine::Ref<BaseBullet>& templ : warmUpTemplates) {
        const BaseBullet* t = templ.Get();
        if (!t || t->id < 0 || t->id >= kKinds) continue;
        const int n = warmUpCount[static_cast<size_t>(t->id)];
        poolBullet[static_cast<size_t>(t->id)].reserve(static_cast<size_t>(std::max(n, 1)));
        ahead_[static_cast<size_t>(t->id)].reserve(static_cast<size_t>(std::max(n, 1)));
        made_.clear();
        for (int i = 1; i < n; ++i) {
            BaseBullet* b = Instantiate(t->id);
            if (!b) break;
            made_.push_back(b);
        }
        // All in play at once first, as a full field has them, so the world's lists grow now.
        for (BaseBullet* b : made_)
            b->go().SetActive(false);
        // Listed after a rest like any return (so the room for resting ones grows now too), the
        // last made first: the first made is handed out first.
        for (size_t i = made_.size(); i-- > 0;)
            engine::Routines().Run(
                ListLater(engine::Ref<BulletSpawner>(this), engine::Ref<BaseBullet>(made_[i]), true),
                engine::Segment::Update, {}, &go());
        made_.clear();
    }
    engine::Random::Restore(random);
}

void BulletSpawner::PushAllBullets() {
    std::vector<BaseBullet*> active;
    engine::World::Get().FindObjectsOfType(active);
    for (BaseBullet* bullet : active) {
        // The phoenix and the thunder ring live on their towers and leave with them.
        if (bullet->id >= 0) PushBullet(bullet);
    }
}

size_t BulletSpawner::AheadCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& ahead = ahead_[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(ahead.begin(), ahead.end(), [](const auto& b) { return bool(b); }));
}

size_t BulletSpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolBullet[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& b) { return bool(b); }));
}

}  // namespace Unit::Bullet
