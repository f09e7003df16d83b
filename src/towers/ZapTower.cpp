#include "towers/ZapTower.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"

namespace Unit::Tower {

using Unit::Enemy::EnemyController;

void ZapTower::Awake() {
    LightingTower::Awake();
    if (engine::LineRenderer* line = myLighting.Get()) {
        line->SetPositionCount(numOfVertex);
        line->SetEnabled(false);
    }
}

void ZapTower::Show(engine::ObjectRef glow, bool shown) {
    if (engine::GameObject* g = glow.Get()) g->SetActive(shown);
}

void ZapTower::Update() {
    if (!IsLive()) {
        // A webbed tower puts its beam out instead of leaving it hanging where the target stood.
        PutOut();
        return;
    }
    RefreshTarget();
    if (EnemyController* enemy = currentTarget.Get()) {
        stopping_ = false;
        Attack();
        if (attacking) {
            const engine::Vec3 at = EffectPosition(*enemy);
            if (engine::LineRenderer* line = myLighting.Get())
                line->SetPosition(line->positionCount() - 1, at);
            if (engine::GameObject* g = explode2.Get()) g->SetPosition(at);
        }
        return;
    }
    PutOut();
}

void ZapTower::PutOut() {
    if (!attacking || stopping_) return;
    CancelInvoke();
    stopping_ = true;
    if (engine::Animator* anim = myAnimator.Get()) anim->Play("stop");
}

void ZapTower::Attack() {
    EnemyController* enemy = currentTarget.Get();
    if (!enemy) return;
    if (attacking) {
        // Damage per second of game time: nothing while the game stands still.
        Strike(*enemy, damage * engine::Time::deltaTime);
        return;
    }
    if (engine::Animator* anim = myAnimator.Get()) anim->Play("attack");
    if (engine::LineRenderer* line = myLighting.Get()) {
        line->SetPosition(0, FirePosition());
        SetTempPoint();
        line->SetPosition(line->positionCount() - 1, EffectPosition(*enemy));
    }
    // One repeating redraw at a time: the wind-up asks for it every frame until the strike.
    if (!IsInvoking("SetTempPoint")) InvokeRepeating("SetTempPoint", lightingSpeed, lightingSpeed);
}

void ZapTower::OnAttack() {
    EnemyController* enemy = currentTarget.Get();
    // A web that lands during the wind-up holds the beam back; it winds up again once free.
    if (!enemy || !IsLive()) return;
    if (engine::LineRenderer* line = myLighting.Get()) line->SetEnabled(true);
    attacking = true;
    Show(explode1, true);
    if (engine::GameObject* g = explode2.Get()) g->SetPosition(EffectPosition(*enemy));
    Show(explode2, true);
    PlayStrikeSound();
}

void ZapTower::StopAttack() {
    attacking = false;
    stopping_ = false;
    if (engine::LineRenderer* line = myLighting.Get()) line->SetEnabled(false);
    Show(explode1, false);
    Show(explode2, false);
}

void ZapTower::SetTempPoint() {
    const EnemyController* enemy = currentTarget.Get();
    engine::LineRenderer* line = myLighting.Get();
    if (!enemy || !line) return;
    const engine::Vec3 from = FirePosition();
    const engine::Vec3 v = EffectPosition(*enemy) - from;
    const float length = v.Length();
    const int m = numOfVertex - 1;
    if (m < 2 || length <= 0) return;
    const engine::Vec3 unit = v * (1 / length);
    int lower = -kFirstBound;
    int upper = kFirstBound;
    for (int index = 1; index <= m - 1; ++index) {
        // Bounds that have crossed leave the point on the straight line.
        const int degrees = lower < upper ? engine::Random::Range(lower, upper) : 0;
        // Turned about -z: a positive draw turns clockwise on the screen.
        const double a = -degrees * std::numbers::pi / 180.0;
        const float reach = static_cast<float>(index) * (length / static_cast<float>(m));
        const float c = static_cast<float>(std::cos(a));
        const float s = static_cast<float>(std::sin(a));
        const engine::Vec3 p{(unit.x * c - unit.y * s) * reach, (unit.x * s + unit.y * c) * reach, 0};
        line->SetPosition(index, from + p);
        lower += kNarrowing;
        upper -= kNarrowing;
    }
}

void ZapTower::OnDisable() {
    StopAttack();
    LightingTower::OnDisable();
}

void ZapTower::RemapReferences(engine::RefRemapper& remap) {
    LightingTower::RemapReferences(remap);
    remap(explode1);
    remap(explode2);
}

}  // namespace Unit::Tower
