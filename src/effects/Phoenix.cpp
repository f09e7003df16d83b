/*
 * Flies the bird on one swoop along a fixed path and burns the enemies it touches on the way.
 * UseSkill raises usingSkill and starts Swoop, which collects points from the parent tower and
 * starts the motion; its completion calls OnCompleteSkill, which lowers the flag. OnTriggerEnter2D
 * burns only while that flag is up. Targets, points and burn strength all come from the tower,
 * found through the parent object.
 */
#include "effects/Phoenix.h"

#include <cmath>

#include "battle/DamageLedger.h"
#include "effects/BurnStatus.h"
#include "effects/IPhoenixNest.h"
#include "effects/StatusRules.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "foundation/Constant.h"

namespace Unit::Bullet {
namespace {

constexpr int kPhoenixTower = 0;  // main tower 0, for the balance ledger

}  // namespace

void Phoenix::Awake() {
    enemy.reserve(kMostAimed);
    // Two more than the enemies aimed at: the path always ends with the fire position and the
    // perch.
    points_.reserve(kMostAimed + 2);
    sound_ = go().GetComponent<engine::AudioSource>();
}

void Phoenix::Start() {
    if (auto* trail = go().GetComponent<engine::TrailRenderer>()) {
        trail->sortingLayer = engine::SpriteRenderer::kBulletLayer;
        trail->sortingOrder = -1;
    }
}

// Looked up through the parent at each call; null when the bird has no parent or the parent has no
// nest.
IPhoenixNest* Phoenix::Tower() const {
    const engine::GameObject* parent = go().Parent();
    return parent ? parent->GetComponent<IPhoenixNest>() : nullptr;
}

void Phoenix::Upright() {
    go().localRotation = 0;
    // Only the sign is dropped: an x scale of -1.2 becomes 1.2, which undoes a mirrored bird and
    // keeps its size.
    go().localScale.x = std::fabs(go().localScale.x);
}

void Phoenix::Init() {
    Upright();
    if (engine::Animator* anim = myAnimator.Get()) anim->Play("fly_up");
}

void Phoenix::UseSkill() {
    usingSkill = true;
    engine::Routines().Run(Swoop(engine::Ref<Phoenix>(this)), engine::Segment::Update, "phoenix", &go());
}

engine::Routine Phoenix::Swoop(engine::Ref<Phoenix> ref) {
    Phoenix* bird = ref.Get();
    IPhoenixNest* tower = bird ? bird->Tower() : nullptr;
    if (!bird || !tower) co_return;
    if (engine::Animator* anim = bird->myAnimator.Get()) anim->Play("idle");
    bird->enemy.clear();
    bird->points_.clear();
    const size_t inSight = tower->EnemiesInSight();
    // Sights of 5 or more give 5 and smaller ones their own number: 7 enemies give 5, 3 give 3.
    const size_t k = inSight > 4 ? kMostAimed : inSight;
    for (size_t i = 0; i < k; ++i) {
        Unit::Enemy::EnemyController* foe = tower->EnemyInSight(i);
        if (!foe) continue;
        // Positions are taken once, at the start. The path does not follow an enemy that walks on,
        // and the burn goes to whichever enemy is touched, aimed at or not.
        bird->points_.push_back(foe->go().Position());
        bird->enemy.emplace_back(foe);
    }
    // These two are added even with no enemy in sight, so the bird then just flies past the tower
    // and back to the perch.
    bird->points_.push_back(tower->FirePosition());
    bird->points_.push_back(tower->PerchPosition());
    engine::Motions()
        .PathAtSpeed(&bird->go(), bird->points_, bird->speed)
        .SetOrientation(engine::PathOrientation::SideScroller2D)
        .OnComplete([ref] {
            if (Phoenix* b = ref.Get()) b->OnCompleteSkill();
        });
    if (engine::AudioSource* s = bird->sound_.Get()) s->Play();
    co_return;
}

// The flag drops here so that the bird, back on its perch, no longer burns enemies that brush
// against it.
void Phoenix::OnCompleteSkill() {
    usingSkill = false;
    Upright();
    if (engine::Animator* anim = myAnimator.Get()) anim->Play("fly_fast");
}

void Phoenix::Reset() {
    // Killed before the bird is placed on the perch, or the running path could carry it off again.
    // Its completion callback is not needed, as the lines below restore the resting state
    // themselves.
    engine::Motions().Kill(&go());
    usingSkill = false;
    enemy.clear();
    if (const IPhoenixNest* tower = Tower()) go().SetPosition(tower->PerchPosition());
    Upright();
}

void Phoenix::OnTriggerEnter2D(engine::GameObject* other) {
    if (!usingSkill || !other || other->tag != Constant::Tag::Enemy) return;
    if (auto* foe = other->GetComponent<Unit::Enemy::EnemyController>()) Burn(*foe);
}

void Phoenix::Burn(Unit::Enemy::EnemyController& target) const {
    const IPhoenixNest* tower = Tower();
    const Unit::Status::BurnStatus* templ = myBurnStatus.Get();
    if (!tower || !templ) return;
    // Opened before the burn is applied, so that the ledger books it to the phoenix tower.
    // Strength and duration are read from the tower at each touch, so a change during a swoop
    // affects the next enemy touched.
    Gameplay::DamageLedger::Scope source(Gameplay::DamageLedger::Group::MainTower, kPhoenixTower);
    Unit::Status::StatusRules::ApplyBurn(target, *templ, tower->BurnDamagePerSecond(), tower->BurnSeconds());
}

void Phoenix::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnimator);
    remap(enemy);
}

}  // namespace Unit::Bullet
