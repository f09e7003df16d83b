#include "effects/BaseBullet.h"

#include "battle/DamageLedger.h"

#include "effects/BulletSpawner.h"
#include "effects/DamageSource.h"
#include "engine/GameObject.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {

void BaseBullet::ReturnToPool() {
    BulletSpawner::Instance()->PushBullet(this);
}

bool BaseBullet::IsOwnTarget(const engine::GameObject* other) const {
    return other && other->tag == Constant::Tag::Enemy && target.Object() == other->Ref() && target;
}

float BaseBullet::TowerDamage() const {
    const auto* source = dynamic_cast<const DamageSource*>(myTower.Get());
    return source ? source->HitDamage() : 0.0f;
}

Gameplay::DamageLedger::Source BaseBullet::Source() const {
    const auto* launcher = dynamic_cast<const DamageSource*>(myTower.Get());
    return launcher ? launcher->LedgerSource() : Gameplay::DamageLedger::Source{};
}

void BaseBullet::HitInTowerName(Unit::Enemy::EnemyController& enemy, float amount) const {
    Gameplay::DamageLedger::Scope source(Source());
    enemy.TakeDamage(amount);
}

}  // namespace Unit::Bullet
