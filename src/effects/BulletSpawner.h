#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "battle/FieldPool.h"
#include "effects/BaseBullet.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "foundation/KindPool.h"
#include "foundation/SceneSingleton.h"

namespace Unit::Bullet {

// The battle scene's projectile pool: one list of idle instances per kind. A returned projectile
// rests a second before it can fly again, so a trail or a last frame never jumps to a new launch.
// Its object is the parent of every projectile it hands out.
class BulletSpawner : public engine::ComponentT<BulletSpawner>,
                      public SceneSingleton<BulletSpawner>,
                      public Gameplay::FieldPool {
public:
    CK_CLASS_NAME(BulletSpawner);
    static constexpr int kKinds = 20;
    static constexpr float kReturnDelay = 1.0f;  // seconds of game time in transit

    BulletSpawner();
    // A copy starts with empty lists: pooled instances belong to one spawner.
    BulletSpawner(const BulletSpawner& other)
        : ComponentT(other),
          poolBullet(other.poolBullet),
          warmUpTemplates(other.warmUpTemplates),
          warmUpCount(other.warmUpCount) {}

    KindPool<BaseBullet> poolBullet;  // idle projectiles by kind
    // The templates the warm-up makes one of, each listed once (configuration).
    std::vector<engine::Ref<BaseBullet>> warmUpTemplates;
    // How many of each kind the warm-up makes (at least one of each listed template): what the
    // fullest field keeps out at once, so play never makes one (configuration). One is returned to
    // the pool, the rest wait aside until the idle list runs dry.
    std::array<int, kKinds> warmUpCount{};

    // The last idle projectile of that kind, activated, or a new one from its template; its fields
    // are those it had when it was last returned. Null, with an error logged, for a negative kind
    // or a kind without a template.
    BaseBullet* GetBullet(int id) { return poolBullet.Get(id, go()); }
    // Deactivates it at once; it is listed as idle again a second later.
    void PushBullet(BaseBullet* bullet);
    // Every active projectile back into the pool (a restart's clearing).
    void PushAllBullets();

    // The battle's pool of projectiles: one of each listed kind at the warm-up; a restart brings
    // every flying one back.
    Gameplay::FieldPoolKind PoolKind() const override { return Gameplay::FieldPoolKind::Projectiles; }
    void WarmUp() override;
    void ClearField() override { PushAllBullets(); }

    // Idle projectiles of a kind (tests, the warm-up check), and those made ahead.
    size_t IdleCount(int id) const { return poolBullet.IdleCount(id); }
    size_t AheadCount(int id) const { return poolBullet.AheadCount(id); }
};

}  // namespace Unit::Bullet
