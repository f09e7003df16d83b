#include "effects/ExplosionSpawner.h"

#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Explosion {

ExplosionSpawner::ExplosionSpawner() : poolExplosion(kKinds), ahead_(kKinds) {
    for (int id = 0; id < kKinds; ++id)
        paths_.push_back(Constant::PrefabPath::Explosion(id));
}

ExplosionSpawner::ExplosionSpawner(const ExplosionSpawner& other)
    : ComponentT(other),
      poolExplosion(kKinds),
      warmUpTemplates(other.warmUpTemplates),
      warmUpCount(other.warmUpCount),
      paths_(other.paths_),
      ahead_(kKinds) {}

const std::string& ExplosionSpawner::PathOf(int id) {
    if (id < kKinds) return paths_[static_cast<size_t>(id)];
    beyond_ = Constant::PrefabPath::Explosion(id);  // kinds without a pool are made each time anyway
    return beyond_;
}

BaseExplosion* ExplosionSpawner::GetExplosion(int id) {
    if (id < 0) {
        engine::Log::Errorf("ExplosionSpawner: no explosion kind {}", id);
        return nullptr;
    }
    BaseExplosion* explosion = nullptr;
    if (id < kKinds) {
        auto& idle = poolExplosion[static_cast<size_t>(id)];
        // A pooled explosion destroyed with its scene reads as null; skip such leftovers.
        while (!idle.empty() && !idle.back())
            idle.pop_back();
        if (!idle.empty()) {
            explosion = idle.back().Get();
            idle.pop_back();
            explosion->go().SetParent(&go());
        }
        auto& ahead = ahead_[static_cast<size_t>(id)];
        while (!explosion && !ahead.empty() && !ahead.back())
            ahead.pop_back();
        if (!explosion && !ahead.empty()) {
            // As a new one comes: active, its return timer running.
            explosion = ahead.back().Get();
            ahead.pop_back();
            explosion->go().SetActive(true);
            explosion->go().SetParent(&go());
        }
    }
    if (!explosion) explosion = Instantiate(id);
    return explosion;
}

BaseExplosion* ExplosionSpawner::Instantiate(int id) {
    engine::GameObject* made = engine::InstantiatePath(PathOf(id), &go());
    if (!made) return nullptr;
    auto* explosion = made->GetComponent<BaseExplosion>();
    if (!explosion) {
        engine::Log::Errorf("ExplosionSpawner: template {} has no explosion", PathOf(id));
        engine::Destroy(made);
    }
    return explosion;
}

void ExplosionSpawner::PushExplosion(BaseExplosion* explosion) {
    if (!explosion) return;
    // Returned twice (its timer and a restart in one tick): listed once.
    const bool wasActive = explosion->go().activeSelf();
    explosion->go().SetActive(false);
    if (explosion->id < 0 || explosion->id >= kKinds) {
        engine::Log::Errorf("ExplosionSpawner: no pool for explosion kind {}", explosion->id);
        return;
    }
    auto& idle = poolExplosion[static_cast<size_t>(explosion->id)];
    if (!wasActive && std::find(idle.begin(), idle.end(), explosion) != idle.end()) return;
    idle.emplace_back(explosion);
}

BaseExplosion* ExplosionSpawner::Explode(int id, engine::Vec3 at, float damage, float radius) {
    BaseExplosion* explosion = GetExplosion(id);
    if (!explosion) return nullptr;
    explosion->go().SetPosition(at);
    explosion->go().SetActive(true);
    explosion->Init(damage, radius);
    return explosion;
}

void ExplosionSpawner::WarmUp() {
    if (warmUpTemplates.empty()) return;
    for (const engine::Ref<BaseExplosion>& templ : warmUpTemplates) {
        if (const BaseExplosion* t = templ.Get()) {
            if (BaseExplosion* e = GetExplosion(t->id)) PushExplosion(e);
        }
    }
    // The rest ahead, without moving the game's random stream; their timers die with the others.
    const engine::Random::State random = engine::Random::Save();
    for (const engine::Ref<BaseExplosion>& templ : warmUpTemplates) {
        const BaseExplosion* t = templ.Get();
        if (!t || t->id < 0 || t->id >= kKinds) continue;
        auto& ahead = ahead_[static_cast<size_t>(t->id)];
        const int n = warmUpCount[static_cast<size_t>(t->id)];
        poolExplosion[static_cast<size_t>(t->id)].reserve(static_cast<size_t>(std::max(n, 1)));
        ahead.reserve(static_cast<size_t>(std::max(n, 1)));
        const size_t first = ahead.size();
        for (int i = 1; i < n; ++i) {
            BaseExplosion* e = Instantiate(t->id);
            if (!e) break;
            ahead.emplace_back(e);
        }
        // All in play at once first, as a full field has them, so the world's lists grow now.
        for (size_t i = first; i < ahead.size(); ++i)
            ahead[i]->go().SetActive(false);
        std::reverse(ahead.begin() + static_cast<std::ptrdiff_t>(first), ahead.end());
    }
    engine::Random::Restore(random);
    engine::World::Get().scheduler().Kill("explode");
}

void ExplosionSpawner::PushAllExplosions() {
    scratch_.clear();
    engine::World::Get().FindObjectsOfType(scratch_);
    for (BaseExplosion* e : scratch_)
        e->Reset2();
    for (BaseExplosion* e : scratch_)
        PushExplosion(e);
    scratch_.clear();
}

size_t ExplosionSpawner::AheadCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& ahead = ahead_[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(ahead.begin(), ahead.end(), [](const auto& e) { return bool(e); }));
}

size_t ExplosionSpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolExplosion[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& e) { return bool(e); }));
}

}  // namespace Unit::Explosion
