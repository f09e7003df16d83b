/*
 * Flies a bomb in one lob to a fixed point, bursts it there through the tower's explosion call,
 * and returns it to the pool shortly after. Landing is driven by the jump's completion, and
 * deactivation at any stage runs Reset, which ends the flight and the pending timers.
 */
#include "effects/Bomb.h"

#include "engine/GameObject.h"
#include "engine/MotionSystem.h"

namespace Unit::Bullet {

void Bomb::Awake() {
    sound_ = go().GetComponent<engine::AudioSource>();
}

void Bomb::Init2(engine::Vec3 des) {
    go().SetLayer(kInertLayer);
    const float height = LobHeight(go().Position(), des, 0.8f, 0.9f);
    engine::Motions().Jump(&go(), des, height, 1, kFlightTime).OnComplete([this] { OnFinishMoving(); });
    if (engine::AudioSource* s = sound_.Get()) s->Play();
}

void Bomb::OnFinishMoving() {
    // Without a template there is no burst, but the bomb is still returned.
    if (const Unit::Explosion::BaseExplosion* kind = myExplosion.Get())
        ExplodeInTowerName(kind->id, TowerDamage(), radius);
    Invoke("Hide", 0.1f);
}

void Bomb::Hide() {
    ReturnToPool();
}

void Bomb::Reset() {
    target.Reset();
    go().SetLayer(kInertLayer);
    // The jump's completion holds a bare pointer to this bomb, so it must not outlive the flight.
    engine::Motions().Kill(&go());
    CancelInvoke();
}

void Bomb::OnDisable() {
    Reset();
}

}  // namespace Unit::Bullet
