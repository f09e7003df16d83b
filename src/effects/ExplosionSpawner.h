#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "battle/FieldPool.h"
#include "effects/BaseExplosion.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "foundation/KindPool.h"
#include "foundation/SceneSingleton.h"

namespace Unit::Explosion {

// The battle scene's explosion pool: one list of idle explosions per kind, listed again the
// moment they are returned. Its object is the parent of every explosion.
class ExplosionSpawner : public engine::ComponentT<ExplosionSpawner>,
                         public SceneSingleton<ExplosionSpawner>,
                         public Gameplay::FieldPool {
public:
    CK_CLASS_NAME(ExplosionSpawner);
    static constexpr int kKinds = 10;

    ExplosionSpawner();
    // A copy starts with empty lists: pooled instances belong to one spawner.
    ExplosionSpawner(const ExplosionSpawner& other)
        : ComponentT(other),
          poolExplosion(other.poolExplosion),
          warmUpTemplates(other.warmUpTemplates),
          warmUpCount(other.warmUpCount) {}

    KindPool<BaseExplosion> poolExplosion;  // idle explosions by kind
    // The templates the warm-up makes one of, each listed once (configuration).
    std::vector<engine::Ref<BaseExplosion>> warmUpTemplates;
    // How many of each kind the warm-up makes (at least one of each listed template): what the
    // fullest field shows at once (configuration). One is returned to the pool, the rest wait
    // aside until the idle list runs dry.
    std::array<int, kKinds> warmUpCount{};

    // The last idle explosion of that kind, still inactive, or a new one from its template,
    // already active. Null, with an error logged, for a negative kind or one without a template.
    BaseExplosion* GetExplosion(int id) { return poolExplosion.Get(id, go()); }
    // Deactivates it and lists it again at once. Null is ignored.
    void PushExplosion(BaseExplosion* explosion);
    // What every launcher does: an explosion of that kind, active, at `at`, its window opened
    // with `damage` and `radius`, playing "explosion".
    BaseExplosion* Explode(int id, engine::Vec3 at, float damage, float radius);
    // A restart's clearing: every active explosion stops its timers and goes back.
    void PushAllExplosions();

    // The battle's pool of explosions. The warm-up's new explosions start their return timers when
    // activated; the pool has them back already, so those timers ("explode") are killed.
    Gameplay::FieldPoolKind PoolKind() const override { return Gameplay::FieldPoolKind::Explosions; }
    void WarmUp() override;
    void ClearField() override { PushAllExplosions(); }

    // Idle explosions of a kind (tests, the warm-up check), and those made ahead.
    size_t IdleCount(int id) const { return poolExplosion.IdleCount(id); }
    size_t AheadCount(int id) const { return poolExplosion.AheadCount(id); }

private:
    std::vector<BaseExplosion*> scratch_;
};

}  // namespace Unit::Explosion
