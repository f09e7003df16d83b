#include "effects/ExplosionSpawner.h"

#include "engine/Scheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace Unit::Explosion {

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
    }
    if (!explosion) {
        engine::GameObject* made = engine::InstantiatePath(Constant::PrefabPath::Explosion(id), &go());
        if (!made) return nullptr;
        explosion = made->GetComponent<BaseExplosion>();
        if (!explosion) {
            engine::Log::Errorf("ExplosionSpawner: template {} has no explosion",
                                Constant::PrefabPath::Explosion(id));
            engine::Destroy(made);
            return nullptr;
        }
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

size_t ExplosionSpawner::IdleCount(int id) const {
    if (id < 0 || id >= kKinds) return 0;
    const auto& idle = poolExplosion[static_cast<size_t>(id)];
    return static_cast<size_t>(
        std::count_if(idle.begin(), idle.end(), [](const auto& e) { return bool(e); }));
}

}  // namespace Unit::Explosion
