/*
 * Runs a planted trap on timers and trigger events. Init starts two timers, one to arm the trap
 * and one to fade it if nothing springs it. The trigger callbacks track who stands on it, and
 * DealDamage strikes that list. Fade makes it inert and Hide then returns it to the pool.
 */
#include "effects/SpikeTrap.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RefRemapper.h"

namespace Unit::Bullet {
namespace {

using Unit::Enemy::EnemyController;
constexpr size_t kCrowd = 16;
constexpr float kStrikeShare = 0.25f;

}  // namespace

void SpikeTrap::Awake() {
    enemy.reserve(kCrowd);
}

void SpikeTrap::Init() {
    click = false;
    go().SetLayer(kInertLayer);
    if (engine::Animator* anim = myAnim.Get()) anim->Play("idle");
    enemy.clear();
    Invoke("Active", kArmSeconds);
    Invoke("Fade", kUnsprungSeconds);
}

void SpikeTrap::Active() {
    go().SetLayer(kLiveLayer);
}

void SpikeTrap::OnTriggerEnter2D(engine::GameObject* other) {
    auto* foe = other ? other->GetComponent<EnemyController>() : nullptr;
    if (!foe) return;
    // Listed before the `click` test, so ground enemies that step on after the trap has sprung are
    // hurt too.
    if (foe->MY_TYPE != EnemyController::ENEMY_TYPE::FLY) enemy.emplace_back(foe);
    // A flying enemy springs it too, without being hurt.
    if (click) return;
    click = true;
    if (engine::Animator* anim = myAnim.Get()) anim->Play("spike");
    PlayOwnSound();  // once, when it springs: the strikes that follow are part of it
    // The unsprung timer must go first, or it would cut the strike short. Sprung at 4.5 s with a
    // duration of 3, the trap fades at 7.5 s and not at 5 s.
    CancelInvoke("Fade");
    Invoke("Fade", duration);
}

void SpikeTrap::OnTriggerExit2D(engine::ObjectRef other) {
    std::erase_if(enemy, [other](const engine::Ref<EnemyController>& e) { return e.Object() == other; });
}

void SpikeTrap::DealDamage() {
    for (const engine::Ref<EnemyController>& ref : enemy) {
        if (EnemyController* foe = ref.Get()) HitInTowerName(*foe, damage * kStrikeShare);
    }
}

void SpikeTrap::Fade() {
    engine::Log::Info("fade");
    if (engine::Animator* anim = myAnim.Get()) anim->Play("fade");
    go().SetLayer(kInertLayer);
    Invoke("Hide", kFadeSeconds);
}

void SpikeTrap::Hide() {
    ReturnToPool();
}

void SpikeTrap::OnDisable() {
    enemy.clear();
}

void SpikeTrap::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnim);
}

}  // namespace Unit::Bullet
