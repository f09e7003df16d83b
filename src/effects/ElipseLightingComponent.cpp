/*
 * Moves one spark outwards from its starting point until it hits an enemy or its time runs out.
 * The ring supplies the speed, the lifetime and the damage, and must set `origin` before calling
 * Init.
 */
#include "effects/ElipseLightingComponent.h"

#include "battle/EnemyController.h"
#include "effects/ElipseBullet.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"

namespace Unit::Bullet {

void ElipseLightingComponent::Init() {
    go().SetPosition(origin);
    if (const ElipseBullet* ring = myParent.Get()) Invoke("Hide", ring->timeLive);
}

void ElipseLightingComponent::Hide() {
    go().SetActive(false);
}

void ElipseLightingComponent::Update() {
    const ElipseBullet* ring = myParent.Get();
    if (!ring) return;
    // `dir` keeps its length, so distance sets the pace: at ring speed 1, a spark that starts 2
    // units out moves 2 units per second and is 4 out after one second.
    go().SetPosition(go().Position() + dir * (engine::Time::deltaTime * ring->speed));
}

void ElipseLightingComponent::OnTriggerEnter2D(engine::GameObject* other) {
    // The spark's layer meets only enemies.
    const ElipseBullet* ring = myParent.Get();
    auto* enemy = other ? other->GetComponent<Unit::Enemy::EnemyController>() : nullptr;
    // Contacts with several enemies can arrive together; once the first has hidden the spark, the
    // others are ignored.
    if (!ring || !enemy || !go().activeSelf()) return;
    ring->Hit(*enemy);
    go().SetActive(false);
}

void ElipseLightingComponent::RemapReferences(engine::RefRemapper& remap) {
    remap(myParent);
}

}  // namespace Unit::Bullet
