/*
 * Carries an enemy through one life and back to a reusable state. Init fills health and picks a
 * line, Update walks it node by node, and the life ends either in OnCompletedMission or in
 * TakeDamage bringing health to zero. Both endings make the object inert and leave its return to
 * the spawner to a delayed call. Reset then restores every per-life value, hands back the statuses
 * and cancels timers, so the same object can start over with Init.
 */
#include "battle/EnemyController.h"

#include <cmath>
#include <numbers>

#include "battle/DamageLedger.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/Random.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Balance.h"
#include "foundation/Constant.h"

namespace Unit::Enemy {
namespace {

using Data::GameData;

// Depth follows height on the screen, so what is lower is drawn in front.
engine::Vec3 WithDepth(engine::Vec3 p) {
    // A height of 5 gives depth 0.5 and -5 gives -0.5, nearer to a camera at negative z.
    return {p.x, p.y, p.y / 10.0f};
}

constexpr float kGemRise = 60;        // canvas units the gem text floats up
constexpr float kGemDuration = 0.8f;  // seconds to rise and fade

}  // namespace

std::string_view EnemyController::AnimationStateName(AnimationState s) {
    switch (s) {
        case AnimationState::None:
            return "None";
        case AnimationState::MoveRight:
            return "MoveRight";
        case AnimationState::MoveLeft:
            return "MoveLeft";
        case AnimationState::MoveUp:
            return "MoveUp";
        case AnimationState::MoveDown:
            return "MoveDown";
        case AnimationState::Die:
            return "Die";
    }
    return "None";
}

void EnemyController::ReadRow(const Data::CSVTable& table, size_t row) {
    using Data::CSVReader;
    id = CSVReader::Int(table, row, "id");
    myName = CSVReader::Text(table, row, "name");
    totalHealthPoint = CSVReader::Float(table, row, "health");
    originSpeed = CSVReader::Scaled(table, row, "speed", 40);
    goldBonus = CSVReader::Int(table, row, "value");
    life = CSVReader::Int(table, row, "life");
    description = CSVReader::Text(table, row, "description");
    gemDrop = CSVReader::Int(table, row, "gem_drop");
    dropRate = CSVReader::Int(table, row, "percent_drop");
}

void EnemyController::Awake() {
    go().tag = Constant::Tag::Enemy;
    status.reserve(kStatusReserve);
    expiring_.reserve(kStatusReserve);
    releasing_.reserve(kStatusReserve);
    // A fresh copy is alive even when its template did not say so.
    go().SetLayer(kAliveLayer);
    if (engine::ui::Text* text = gemText.Get()) {
        // The rest position is taken before any float has moved the label, because later resets
        // put it back here.
        if (auto* rt = text->go().GetComponent<engine::ui::RectTransform>())
            gemTextRest_ = rt->anchoredPosition;
    }
    if (engine::ui::Text* text = goldText.Get()) {
        if (auto* rt = text->go().GetComponent<engine::ui::RectTransform>())
            goldTextRest_ = rt->anchoredPosition;
        text->text = "+" + std::to_string(goldBonus);
    }
    ResetGemText();
}

void EnemyController::OnEnable() {
    // Paired with the decrement in OnDisable; the count stays right only while a subclass that
    // overrides either one still calls the base.
    GameData::Instance().NumberOfEnemyActive += 1;
}

void EnemyController::Start() {
    currentHealthPoint = totalHealthPoint;
}

void EnemyController::Update() {
    if (isMoving) Move();
}

void EnemyController::OnDisable() {
    GameData::Instance().NumberOfEnemyActive -= 1;
    Reset();
}

void EnemyController::RemapReferences(engine::RefRemapper& remap) {
    remap(effectPoint);
    remap(healthBar);
    remap(healthBarObject);
    remap(animator);
    remap(textAnim);
    remap(gemText);
    remap(goldText);
    remap(myRenderer);
}

void EnemyController::Init() {
    if (engine::ui::Text* text = gemText.Get()) text->text = "+" + std::to_string(gemDrop);
    speed = originSpeed;
    currentHealthPoint = totalHealthPoint;
    StartSetPoint();
    isMoving = true;
}

engine::Vec3 EnemyController::ScatteredNode(size_t index) const {
    // Works on a copy, so the shared line keeps its exact nodes. Depth is computed after the
    // scatter to match the final height.
    engine::Vec3 node = (*listPoint)[index];
    node.x += engine::Random::Range(-kNodeScatter, kNodeScatter);
    node.y += engine::Random::Range(-kNodeScatter, kNodeScatter);
    return WithDepth(node);
}

void EnemyController::StartSetPoint() {
    const GameData& g = GameData::Instance();
    listPoint = g.GetLinePoint(engine::Random::Range(0, g.NumberOfLine));
    // A walk needs two nodes: one to stand on and one to head for.
    if (!listPoint || listPoint->size() < 2) return;
    lastPoint = WithDepth((*listPoint)[0]);
    targetPoint = ScatteredNode(1);
    // The position must be set first, because ChangeMoveAnimation measures the direction from
    // where the object stands.
    go().SetPosition(lastPoint);
    ChangeMoveAnimation(targetPoint);
}

void EnemyController::ChangeMoveAnimation(engine::Vec3 point) {
    dir = point - go().Position();
    double a = std::atan2(static_cast<double>(dir.y), static_cast<double>(dir.x)) * 180.0 / std::numbers::pi;
    // Positions are floats: a direction a hair off a boundary counts as on it.
    a = std::round(a * 1000.0) / 1000.0;
    AnimationState next;
    const char* trigger;
    // Left and right cover 120 degrees each, up and down 60. A step of (1, 2) is about 63 degrees
    // and plays up; (1, 1) is 45 and plays right. Exactly 60 is right, 120 is up, -60 is down and
    // -120 is left.
    if (a > 120 || a <= -120) {
        next = AnimationState::MoveLeft;
        trigger = "move_left";
    } else if (a > 60) {
        next = AnimationState::MoveUp;
        trigger = "move_up";
    } else if (a > -60) {
        next = AnimationState::MoveRight;
        trigger = "move_right";
    } else {
        next = AnimationState::MoveDown;
        trigger = "move_down";
    }
    // The trigger goes out only on a change of direction. To have the same one sent again, set
    // animationState to None first.
    if (animationState == next) return;
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(trigger);
    animationState = next;
}

void EnemyController::Move() {
    const float step = speed * engine::Time::deltaTime;
    const engine::Vec3 pos = engine::Vec3::MoveTowards(go().Position(), targetPoint, step);
    go().SetPosition(pos);
    distance += step;
    // Compared with a squared length, so closeDistance is in squared units: 0.01 would mean within
    // 0.1.
    if ((pos - targetPoint).SqrLength() >= closeDistance) return;
    const int nodes = listPoint ? static_cast<int>(listPoint->size()) : 0;
    // The index starts at 1, since node 0 is the spawn. On a line of four nodes, reaching index 3
    // ends the walk.
    if (indexOfTargetPoint >= nodes - 1) {
        OnCompletedMission();
        return;
    }
    indexOfTargetPoint += 1;
    // Virtual, so a subclass can choose its own points, as Boss2 does with exact nodes.
    targetPoint = NextTargetPoint(static_cast<size_t>(indexOfTargetPoint));
    ChangeMoveAnimation(targetPoint);
}

void EnemyController::OnCompletedMission() {
    // isMoving stays set after the arrival, so Move calls this again each frame until the push;
    // the flag makes the arrival count once.
    if (isComplete) return;
    isComplete = true;
    if (auto* manager = Gameplay::GameplayManager::Existing()) manager->OnEnemyCompletedMission();
    go().SetLayer(kInertLayer);
    Invoke("Push", kArrivalDelay);
}

void EnemyController::Push() {
    EnemySpawner::Instance()->PushEnemy(this);
}

void EnemyController::TakeDamage(float healthPoint) {
    // Hits on a dead enemy end here, so the reward, the sound and the OnDeath timer happen once
    // per life.
    if (currentHealthPoint <= 0) return;
    const float before = currentHealthPoint;
    // A negative amount heals. With 100 full and 90 left, -20 stops at 100; with 20 left, a hit of
    // 30 stops at 0 and the ledger gets 20, the health really lost.
    currentHealthPoint = std::clamp(currentHealthPoint - healthPoint, 0.0f, std::max(totalHealthPoint, 0.0f));
    Gameplay::DamageLedger::Record(before - currentHealthPoint);
    if (engine::ui::Image* bar = healthBar.Get()) {
        bar->SetFillAmount(totalHealthPoint > 0 ? currentHealthPoint / totalHealthPoint : 0);
    }
    // The clamp returns exactly 0 for a kill, so comparing floats for equality works here.
    if (currentHealthPoint != 0) return;

    // Falls the way it was walking; up, down or no direction is settled by chance. It has to read
    // animationState before the next lines overwrite it with Die.
    const bool right = animationState == AnimationState::MoveRight ||
                       (animationState != AnimationState::MoveLeft && engine::Random::Range(0, 2) == 1);
    if (engine::Animator* anim = animator.Get()) anim->SetTrigger(right ? "die_right" : "die_left");
    animationState = AnimationState::Die;
    // An empty bar over a falling body reads as a bug.
    if (engine::GameObject* bar = healthBarObject.Get()) bar->SetActive(false);

    // The roll starts at 0, so a dropRate of 0 can never pass.
    const bool gems = engine::Random::Range(0, 100) < dropRate;
    // A kill that drops gems rings the gems alone: the rarer reward is the one worth hearing.
    if (gems)
        ApplicationEvent::BattleSound::Gems.Invoke();
    else if (goldBonus > 0)
        ApplicationEvent::BattleSound::Gold.Invoke();
    if (gems) {
        PlayGemText();
        if (auto* manager = Gameplay::GameplayManager::Existing())
            manager->gemEarned = Balance::AddWithin(manager->gemEarned, gemDrop, 0, INT32_MAX);
    }
    isMoving = false;
    GameData& g = GameData::Instance();
    g.SetGold(Balance::AddWithin(g.Gold(), goldBonus, 0, Balance::kMaxGold));
    if (goldBonus > 0) Float(goldText.Get(), goldTextRest_);
    // The body stays in the scene until OnDeath, so it leaves the alive layer now.
    go().SetLayer(kInertLayer);
    Invoke("OnDeath", kDeathDelay);

    switch (enemySize) {
        case EnemySize::Small:
            ApplicationEvent::EnemySound::SmallDead.Invoke();
            break;
        case EnemySize::Normal:
            ApplicationEvent::EnemySound::NormalDead.Invoke();
            break;
        case EnemySize::Large:
            ApplicationEvent::EnemySound::LargeDead.Invoke();
            break;
        case EnemySize::Boss:
            ApplicationEvent::EnemySound::BossDead.Invoke();
            break;
    }
}

void EnemyController::OnDeath() {
    // Each status expires once, whatever expiring does to the list.
    // A copy kept in a reserved member, so a death allocates nothing.
    expiring_.assign(status.begin(), status.end());
    // Expiring has to come before Reset, which returns whatever is still listed to its pool
    // without expiring it.
    for (const auto& s : expiring_) {
        if (EnemyStatus* st = s.Get()) st->Expire();
    }
    expiring_.clear();
    EnemySpawner::Instance()->PushEnemy(this);
    // If the push disables the object, OnDisable has already run Reset. A second run must stay
    // harmless: it finds no statuses and writes the same values.
    Reset();
}

void EnemyController::Reset() {
    animationState = AnimationState::None;
    distance = 0;
    isMoving = false;
    indexOfTargetPoint = 1;
    speed = originSpeed;
    // Also brings the enemy back to life for TakeDamage, which ignores it at zero health.
    currentHealthPoint = totalHealthPoint;
    if (engine::SpriteRenderer* r = myRenderer.Get()) {
        r->flipX = false;
        r->color = engine::Color::White();
    }
    if (engine::ui::Image* bar = healthBar.Get()) bar->SetFillAmount(1);
    if (engine::GameObject* bar = healthBarObject.Get()) bar->SetActive(true);
    go().SetLayer(kAliveLayer);
    isComplete = false;
    // The list keeps its room for the next use; the statuses go from a reserved copy.
    releasing_.assign(status.begin(), status.end());
    // Emptied before the loop, so whatever ReturnToPool does to this list cannot disturb the
    // iteration.
    status.clear();
    for (const auto& s : releasing_) {
        if (EnemyStatus* st = s.Get()) {
            st->CancelInvoke();
            st->ReturnToPool();
        }
    }
    releasing_.clear();
    ResetGemText();
    // Drops a Push or OnDeath still pending, for instance when an enemy is killed just after
    // arriving; otherwise the old timer would fire into the object's next life.
    CancelInvoke();
}

void EnemyController::PlayGemText() {
    // An animator on the text takes precedence; the motion in Float is the fallback without one.
    if (engine::Animator* anim = textAnim.Get()) {
        anim->Play("up");
        return;
    }
    Float(gemText.Get(), gemTextRest_);
}

void EnemyController::ResetGemText() {
    Rest(gemText.Get(), gemTextRest_);
    Rest(goldText.Get(), goldTextRest_);
}

void EnemyController::Float(engine::ui::Text* text, engine::Vec2 rest) {
    if (!text) return;
    engine::Motions().Kill(&text->go());
    text->color.a = 1;
    engine::Ref<engine::ui::Text> label(text);
    engine::Ref<engine::ui::RectTransform> rect(text->go().GetComponent<engine::ui::RectTransform>());
    // Halfway, k = 0.5 gives alpha 0.5 and a rise of 30. The handles are checked at each step
    // because the label may go before the motion ends.
    engine::Motions().Value(&text->go(), 0, 1, kGemDuration, [label, rect, rest](float k) {
        if (engine::ui::Text* t = label.Get()) t->color.a = 1 - k;
        if (engine::ui::RectTransform* r = rect.Get())
            r->anchoredPosition = rest + engine::Vec2{0, kGemRise * k};
    });
}

void EnemyController::Rest(engine::ui::Text* text, engine::Vec2 rest) {
    if (!text) return;
    // A motion left running would overwrite the alpha and position set below on its next step.
    engine::Motions().Kill(&text->go());
    text->color.a = 0;  // shown only while it floats up
    if (auto* r = text->go().GetComponent<engine::ui::RectTransform>()) r->anchoredPosition = rest;
}

}  // namespace Unit::Enemy
