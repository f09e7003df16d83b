#include "content/CollisionLayers.h"

#include "battle/EnemyController.h"
#include "effects/BaseBullet.h"
#include "engine/Collider2D.h"

namespace content {

static_assert(kLiveEnemyLayer == Unit::Enemy::EnemyController::kAliveLayer);
static_assert(kInertLayer == Unit::Enemy::EnemyController::kInertLayer);
static_assert(kLiveProjectileLayer == Unit::Bullet::BaseBullet::kLiveLayer);
static_assert(kInertLayer == Unit::Bullet::BaseBullet::kInertLayer);

void SetCollisionLayers() {
    engine::Physics2D& physics = engine::Physics2D::Get();
    for (int layer = 0; layer < 32; ++layer)
        physics.SetLayerMeetsOnly(layer, {});
    // Several projectile kinds take every contact they get to be an enemy, so layer 12 meets
    // nothing else.
    physics.SetLayerCollision(kLiveProjectileLayer, kLiveEnemyLayer, true);
    physics.SetLayerCollision(kTowerRangeLayer, kLiveEnemyLayer, true);
    physics.SetLayerCollision(kBossReachLayer, kTowerBodyLayer, true);
}

}  // namespace content
