#include "battle/Boss1.h"

#include <cmath>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/World.h"

namespace Unit::Enemy {

void Boss1::Awake() {
    EnemyController::Awake();
    field_.reserve(64);
}

void Boss1::Init() {
    EnemyController::Init();
    CancelInvoke("UseSkill");
    InvokeRepeating("UseSkill", kFirstSkill, timeActiveSkill);
}

void Boss1::UseSkill() {
    // The timer runs on through the death animation; a dying healer casts nothing.
    if (Dying()) return;
    if (animator) animator->SetTrigger("buff");
    isMoving = false;
}

void Boss1::Buff() {
    if (Dying()) return;
    field_.clear();
    engine::World::Get().FindObjectsOfType(field_);
    for (EnemyController* e : field_) {
        // TakeDamage leaves the dead alone and stops at full health.
        const float h = std::trunc(e->totalHealthPoint * healAmount);
        e->TakeDamage(-h);
    }
    field_.clear();
    if (engine::Animator* effect = buffEffect.Get()) {
        effect->Play("buff");
        if (engine::AudioSource* s = effect->go().GetComponent<engine::AudioSource>()) s->Play();
    }
}

void Boss1::RestoreMovement() {
    if (Dying()) return;
    isMoving = true;
}

void Boss1::RemapReferences(engine::RefRemapper& remap) {
    EnemyController::RemapReferences(remap);
    remap(buffEffect);
}

}  // namespace Unit::Enemy
