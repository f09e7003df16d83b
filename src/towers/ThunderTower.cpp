/*
 * Strikes one enemy at a time with a jagged line drawn by a coroutine, and discharges a ring as
 * its skill. Attack picks one of three fire points by the target's direction and starts the
 * coroutine, which adds a joint per wait and deals the damage only when the line reaches its end.
 * bolt_ holds the running coroutine so that a new attack or OnDisable can stop it. The ring is
 * shared state too: its damage is set again before each discharge.
 */
#include "towers/ThunderTower.h"

#include <cmath>

#include "effects/BlastAt.h"
#include "effects/ElipseBullet.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "towers/ActionDescription.h"
#include "towers/StatText.h"
#include "towers/TowerOption.h"

namespace Unit::Tower {
namespace {

// Degrees in one radian, 180 / pi.
constexpr float kDegrees = 57.29578f;

engine::Vec3 Rotated(engine::Vec3 v, float degrees) {
    // Counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1). z is kept.
    const float r = degrees / kDegrees;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

engine::Vec3 EffectPoint(const Unit::Enemy::EnemyController& enemy) {
    const engine::GameObject* p = enemy.effectPoint.Get();
    return p ? p->Position() : enemy.go().Position();
}

}  // namespace

void ThunderTower::Awake() {
    BaseTower::Awake();
    // The bolt never grows past its last point, so drawing it allocates nothing.
    if (engine::LineRenderer* line = myLighting.Get()) {
        line->sortingLayer = engine::SpriteRenderer::kBulletLayer;
        line->SetPositionCount(std::max(numOfStep, 2));
        line->SetPositionCount(2);
        line->go().SetActive(false);
    }
}

void ThunderTower::Init() {
    BaseTower::Init();
    autoCast = true;
    canUseSkill = true;
    // UseSkill replaces this value with skillDamage before the ring starts.
    if (Unit::Bullet::ElipseBullet* ring = myBullet.Get()) ring->damage = damage;
    for (const engine::ObjectRef& glow : glows) {
        if (engine::GameObject* g = glow.Get()) g->SetActive(false);
    }
    PlayInitWhenBuilt();
}

void ThunderTower::Update() {
    if (!IsLive()) return;
    RefreshTarget();
    // The shot comes before the discharge here, so in a frame that does both, the "skill" trigger
    // is set after "attack".
    AttackWhenReady();
    if (autoCast && canUseSkill && currentTarget) UseSkill();
}

int ThunderTower::FirePointFor(float a) {
    // Takes degrees from -180 to 180 and cuts the circle into three sectors of 120. Sector 0 wraps
    // over the left side, hence its two returns: -120 and 170 both give 0, while 0 gives 1 and 90
    // gives 2.
    if (a < -90) return 0;
    if (a < 30) return 1;
    if (a < 150) return 2;
    return 0;
}

void ThunderTower::Attack() {
    const Unit::Enemy::EnemyController* target = currentTarget.Get();
    if (!target) return;
    const engine::Vec3 d = target->go().Position() - go().Position();
    const int i = FirePointFor(std::atan2(d.y, d.x) * kDegrees);
    // One bolt at a time: a reload shorter than a bolt cuts the old one short.
    if (!bolt_.IsNull()) {
        // A killed coroutine never reaches its own EndBolt call. Which fire point it used is not
        // stored, so all three glows are put out.
        engine::Routines().Kill(bolt_);
        for (int k = 0; k < 3; ++k)
            EndBolt(k);
    }
    bolt_ = engine::Routines().Run(CreateLighting(engine::Ref<ThunderTower>(this), currentTarget, i),
                                   engine::Segment::Update, {}, &go());
    if (engine::AudioSource* s = boltSound.Get()) s->Play();
    BodyTrigger("attack");  // the rods crackle
}

// Takes references instead of `this`, because the tower or the enemy may be gone by the time a
// wait ends. `i` must be 0 to 2, as FirePointFor gives.
engine::Routine ThunderTower::CreateLighting(engine::Ref<ThunderTower> tower,
                                             engine::Ref<Unit::Enemy::EnemyController> enemy, int i) {
    ThunderTower* self = tower.Get();
    engine::LineRenderer* line = self ? self->myLighting.Get() : nullptr;
    const engine::GameObject* from = self ? self->firePoints[static_cast<size_t>(i)].Get() : nullptr;
    const Unit::Enemy::EnemyController* foe = enemy.Get();
    if (!line || !from || !foe) co_return;
    const engine::Vec3 origin = from->Position();
    line->go().SetActive(true);
    line->SetPositionCount(2);
    line->SetPosition(0, origin);
    line->SetPosition(1, origin);
    if (engine::GameObject* glow = self->glows[static_cast<size_t>(i)].Get()) glow->SetActive(true);
    const int steps = std::max(self->numOfStep, 2);
    const engine::Vec3 d = EffectPoint(*foe) - origin;
    const float length = d.Length();
    // Joint spacing along the straight line. With 10 steps and a length of 9, u is 1: joint 0 is
    // the origin, joints 1 to 8 are placed in the loop and joint 9 is the end.
    const float u = length / static_cast<float>(steps - 1);
    // An enemy exactly at the fire point would mean dividing by zero, so the direction is then
    // zero and the joints stay at the origin.
    const engine::Vec3 unit = length > 0 ? d / length : engine::Vec3{};
    for (int j = 1; j < steps - 1; ++j) {
        // Rotated about (0, 0, -1): a clockwise turn on the screen.
        const int deviation = engine::Random::Range(4 * j - 30, 30 - 4 * j);
        // The point is turned around the origin, so joint j keeps its distance of j * u from the
        // fire point and only its direction varies.
        const engine::Vec3 p = Rotated(unit * (static_cast<float>(j) * u), -static_cast<float>(deviation));
        line->SetPositionCount(j + 1);
        line->SetPosition(j, origin + p);
        co_await engine::WaitSeconds{kStepSeconds};
        // Both pointers are fetched again after the wait, since those from before it may no longer
        // be valid.
        self = tower.Get();
        line = self ? self->myLighting.Get() : nullptr;
        if (!self || !line || !self->go().activeInHierarchy()) co_return;
    }
    line->SetPositionCount(steps);
    // The enemy may have moved or vanished while the bolt grew. The bolt ends where the enemy is
    // now, or at the place first aimed at, in which case nobody takes damage.
    Unit::Enemy::EnemyController* struck = enemy.Get();
    const engine::Vec3 end = struck ? EffectPoint(*struck) : origin + d;
    line->SetPosition(steps - 1, end);
    self->Flash(end);
    if (struck) {
        // The scope object stays alive across TakeDamage, so the ledger holds this tower's group
        // and id during the hit.
        Gameplay::DamageLedger::Scope source(Gameplay::DamageLedger::TowerGroup(self->level), self->id);
        struck->TakeDamage(self->damage);
    }
    co_await engine::WaitSeconds{kStrikeSeconds};
    if (ThunderTower* t = tower.Get()) {
        t->EndBolt(i);
        // Marks the bolt as finished, so the next Attack finds nothing to kill.
        t->bolt_ = {};
    }
}

void ThunderTower::EndBolt(int i) {
    if (engine::LineRenderer* line = myLighting.Get()) line->go().SetActive(false);
    if (engine::GameObject* glow = glows[static_cast<size_t>(i)].Get()) glow->SetActive(false);
}

void ThunderTower::Flash(engine::Vec3 at) const {
    Unit::Bullet::BlastAt(flashId, at, 0, 1, {Gameplay::DamageLedger::TowerGroup(level), id});
}

void ThunderTower::UseSkill() {
    if (Unit::Bullet::ElipseBullet* ring = myBullet.Get()) {
        // Set before Init, because the ring still carries the damage of the tower's own Init or of
        // an earlier discharge.
        ring->damage = skillDamage;
        ring->Init();
        if (engine::AudioSource* s = dischargeSound.Get()) s->Play();
    }
    BodyTrigger("skill");  // the cloud empties down the rods into the ring
    canUseSkill = false;
    // Looked up by name, so it must match the method registered for this class. The cooldown runs
    // even when there is no ring.
    Invoke("ReadyToUseSkill", skillCooldown);
}

void ThunderTower::OnDisable() {
    MainTower::OnDisable();
    // The coroutine is stopped first, so it cannot light anything again after the line and glows
    // are switched off below.
    if (!bolt_.IsNull()) engine::Routines().Kill(bolt_);
    bolt_ = {};
    for (int k = 0; k < 3; ++k)
        EndBolt(k);
    if (Unit::Bullet::ElipseBullet* ring = myBullet.Get()) ring->Reset();
}

void ThunderTower::ShowOption(TowerOption& t) {
    MainTower::ShowOption(t);
    if (ActionDescription* board = ActionDescription::Instance.Get())
        board->ShowTitle("Select a mode to control this tower");
    ShowAutoCastButton(t, autoCast);
}

void ThunderTower::OnSelectOption(int id) {
    (void)id;
    if (autoCast) {
        DescribeSwitch("Deactive auto-discharging",
                       "Stop this tower from auto-discharging. By doing this, you can store the power to "
                       "use on emergency situation.");
    } else {
        DescribeSwitch("Active auto-discharging", "The tower will discharge its power every " +
                                                      StatText::Number(skillCooldown) + " seconds.");
    }
}

void ThunderTower::OnMakeAction(int id) {
    (void)id;
    // Only automatic use changes; a skill that is ready stays ready and is used in the first live
    // Update with a target after switching back on.
    autoCast = !autoCast;
    CloseModeMenu();
}

void ThunderTower::RemapReferences(engine::RefRemapper& remap) {
    MainTower::RemapReferences(remap);
    // References kept in the arrays need remapping one by one, just like the single ones after
    // them.
    for (engine::ObjectRef& p : firePoints)
        remap(p);
    for (engine::ObjectRef& g : glows)
        remap(g);
    remap(myLighting);
    remap(boltSound);
    remap(dischargeSound);
    remap(myBullet);
}

}  // namespace Unit::Tower
