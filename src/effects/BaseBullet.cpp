/*
 * Gives projectiles their shared tools: target check, damage in the launcher's name, aiming and
 * return to the pool. Damage and ledger source are read from the launcher at the moment of the
 * call, not stored at launch.
 */
#include "effects/BaseBullet.h"

#include "battle/DamageLedger.h"

#include "effects/BulletSpawner.h"
#include "effects/DamageSource.h"
#include "effects/ExplosionSpawner.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {

void BaseBullet::ReturnToPool() {
    BulletSpawner::Instance()->PushBullet(this);
}

void BaseBullet::PlayOwnSound() const {
    if (engine::AudioSource* s = go().GetComponent<engine::AudioSource>()) s->Play();
}

bool BaseBullet::IsOwnTarget(const engine::GameObject* other) const {
    // The handle must match and still resolve, so another enemy in the way does not count.
    return other && other->tag == Constant::Tag::Enemy && target.Object() == other->Ref() && target;
}

float BaseBullet::TowerDamage() const {
    const auto* source = dynamic_cast<const DamageSource*>(myTower.Get());
    // A launcher that is gone or is no DamageSource gives a null cast, hence zero damage.
    return source ? source->HitDamage() : 0.0f;
}

Gameplay::DamageLedger::Source BaseBullet::Source() const {
    const auto* launcher = dynamic_cast<const DamageSource*>(myTower.Get());
    return launcher ? launcher->LedgerSource() : Gameplay::DamageLedger::Source{};
}

void BaseBullet::HitInTowerName(Unit::Enemy::EnemyController& enemy, float amount) const {
    // Must stay in scope during TakeDamage, so the harm is counted under this source.
    Gameplay::DamageLedger::Scope source(Source());
    enemy.TakeDamage(amount);
}

Unit::Explosion::BaseExplosion* BaseBullet::ExplodeInTowerName(int explosionId, float damage,
                                                               float radius) const {
    // The explosion keeps the source named at its Init.
    Gameplay::DamageLedger::Scope source(Source());
    return Unit::Explosion::ExplosionSpawner::Instance()->Explode(explosionId, go().Position(), damage,
                                                                  radius);
}

engine::Vec3 BaseBullet::Lead(const Unit::Enemy::EnemyController& enemy, float seconds) {
    // With speed 3 and 0.5 seconds the aim point lies 1.5 units ahead along the enemy's direction.
    return enemy.go().Position() + enemy.dir.Normalized() * (enemy.speed * seconds);
}

float BaseBullet::LobHeight(engine::Vec3 from, engine::Vec3 to, float low, float high) {
    const float distance = (to - from).Length();
    // For a distance of 4 and `low` 0.5, a launch at height 0 towards height 2 gives 2; a launch
    // at height 3 would use `high`.
    return distance * (from.y <= to.y + 0.5f ? low : high);
}

}  // namespace Unit::Bullet
