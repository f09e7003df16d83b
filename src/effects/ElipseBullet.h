#pragma once
#include <vector>

#include "effects/BaseBullet.h"
#include "engine/Handle.h"

namespace Unit::Bullet {

class ElipseLightingComponent;

// The thunder tower's discharge: a ring of sparks laid out on an ellipse around the tower that
// grows outwards, each spark hurting the first enemy it touches. A child of its tower, never
// pooled.
class ElipseBullet : public engine::ComponentT<ElipseBullet, BaseBullet> {
public:
    CK_CLASS_NAME(ElipseBullet);

    float damage = 0;    // of each spark
    float speed = 1;     // growth: a spark moves its offset from the centre times this per second
    float timeLive = 1;  // seconds the sparks last
    std::vector<engine::Ref<ElipseLightingComponent>> myComponent;

    // Releases every spark from its place on the ring.
    void Init() override;
    // Every spark hidden.
    void Reset() override;
    // A spark's hit, in the ring's tower's name.
    void Hit(Unit::Enemy::EnemyController& enemy) const { HitInTowerName(enemy, damage); }

    void Awake() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace Unit::Bullet
