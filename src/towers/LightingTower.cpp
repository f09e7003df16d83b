/*
 * Strikes a single enemy with a bolt drawn by the tower's line, and supplies the helpers the chain
 * kind builds on. Attack only triggers the animation and notes the target; OnAttack draws the
 * bolt, flashes both ends and deals the damage. While `attacking` is set, Update keeps the bolt's
 * end on the enemy, until Hide clears the flag and the line.
 */
#include "towers/LightingTower.h"

#include "battle/DamageLedger.h"
#include "effects/ExplosionSpawner.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/SpriteRenderer.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void LightingTower::Awake() {
    BaseTower::Awake();
    audioSource = go().GetComponent<engine::AudioSource>();
    if (engine::LineRenderer* line = myLighting.Get())
        line->sortingLayer = engine::SpriteRenderer::kBulletLayer;
}

void LightingTower::Init() {
    BaseTower::Init();
    attacking = false;
}

void LightingTower::Attack() {
    if (engine::Animator* anim = myAnimator.Get()) anim->SetTrigger("attack");
    // The strike comes later in the animation, when currentTarget may already be another enemy.
    tempTarget = currentTarget;
}

engine::Vec3 LightingTower::FirePosition() const {
    const engine::GameObject* p = firePoint.Get();
    return p ? p->Position() : go().Position();
}

engine::Vec3 LightingTower::EffectPosition(const EnemyController& enemy) {
    const engine::GameObject* p = enemy.effectPoint.Get();
    return p ? p->Position() : enemy.go().Position();
}

void LightingTower::Flash(engine::Vec3 at) const {
    if (const Unit::Explosion::BaseExplosion* kind = myExplode.Get())
        Unit::Explosion::ExplosionSpawner::Instance()->Explode(kind->id, at, 0, kFlashRadius);
}

void LightingTower::Strike(EnemyController& enemy, float amount) const {
    // The scope has to stay alive through TakeDamage, so that the damage is booked to this tower.
    Gameplay::DamageLedger::Scope source(Gameplay::DamageLedger::TowerGroup(level), id);
    enemy.TakeDamage(amount);
}

void LightingTower::PlayStrikeSound() {
    if (engine::AudioSource* s = audioSource.Get()) s->Play();
}

void LightingTower::OnAttack() {
    EnemyController* enemy = tempTarget.Get();
    if (!enemy) return;
    const engine::Vec3 from = FirePosition();
    // Both ends are read before the strike, so whatever the hit does to the enemy cannot move the
    // flashes.
    const engine::Vec3 to = EffectPosition(*enemy);
    if (engine::LineRenderer* line = myLighting.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, from);
        line->SetPosition(1, to);
        line->SetEnabled(true);
    }
    Flash(from);
    Flash(to);
    Strike(*enemy, damage);
    attacking = true;
    // Called by name: Hide must stay listed in CK_METHODS under this spelling.
    Invoke("Hide", kBoltTime);
    PlayStrikeSound();
}

void LightingTower::Hide() {
    if (engine::LineRenderer* line = myLighting.Get()) line->SetEnabled(false);
    attacking = false;
}

void LightingTower::Update() {
    // The base cycle stops early for a tower held by a web, but a bolt already showing still
    // follows its enemy below.
    BaseTower::Update();
    if (!attacking) return;
    const EnemyController* enemy = tempTarget.Get();
    engine::LineRenderer* line = myLighting.Get();
    // A chain begins with a single point, so point 1 may not exist yet. If the enemy is gone, the
    // end stays where it was.
    if (enemy && line && line->positionCount() > 1) line->SetPosition(1, EffectPosition(*enemy));
}

void LightingTower::OnDisable() {
    // A bolt showing when the tower leaves play must not show on its next use.
    Hide();
    tempTarget.Reset();
    // The base cancels the delayed calls, including a Hide still pending from the last bolt.
    BaseTower::OnDisable();
}

void LightingTower::RemapReferences(engine::RefRemapper& remap) {
    BaseTower::RemapReferences(remap);
    remap(firePoint);
    remap(myLighting);
}

}  // namespace Unit::Tower
