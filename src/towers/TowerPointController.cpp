/*
 * Takes one build point from empty through preview and work to occupied. StartBuild and
 * StartUpgrade charge the gold, start the bar and effect through BeginWork and launch a routine;
 * after its wait the routine calls EndWork, then PlaceTower, which gets the tower from
 * TowerSpawner. isBuild blocks taps for that whole stretch, and work_ holds the routine's id so
 * that Reset2 can stop it. A tower with canAttack unset counts as a preview, which Reset gives
 * back to the pool.
 */
#include "towers/TowerPointController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/CameraController.h"
#include "battle/PrepareObject.h"
#include "data/GameData.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Balance.h"
#include "foundation/Constant.h"
#include "towers/BaseTower.h"
#include "towers/TowerOption.h"
#include "towers/TowerSpawner.h"

namespace Unit::Tower {
namespace {

constexpr const char* kWorkTag = "tpc";

void SetShown(engine::Component* c, bool shown) {
    if (c) c->go().SetActive(shown);
}

void PlayState(const engine::Ref<engine::Animator>& anim, const char* state) {
    if (engine::Animator* a = anim.Get()) a->Play(state);
}

}  // namespace

void TowerPointController::Awake() {
    // The world-space canvas draws through the main camera by itself; nothing to point it at.
    go().tag = std::string(Constant::Tag::TowerPoint);
    SetShown(progressBar.Get(), false);
    SetShown(effect.Get(), false);
    isBuild = false;
    RangeCircle();
    engine::Vec3 p = go().Position();
    // A point at y = 20 gets z = 2 and one at y = -30 gets z = -3, so the smaller z is the nearer
    // one.
    p.z = p.y / 10;  // lower on the screen, drawn in front
    go().SetPosition(p);
}

// Looks the circle up on first need and keeps it. While no PrepareObject exists it returns null
// and the next call tries again, so callers must check the result.
engine::GameObject* TowerPointController::RangeCircle() {
    if (!range) {
        if (auto* prepare = Gameplay::PrepareObject::Existing()) range = prepare->range;
    }
    return range.Get();
}

void TowerPointController::ShowRange() {
    const BaseTower* t = tower.Get();
    engine::GameObject* circle = RangeCircle();
    if (!t || !circle) return;
    const float r = t->rangeRadius;
    // The scale is computed from baseScale, not from the circle's current scale, so repeated calls
    // do not build up. With the default baseScale a radius of 2.5 gives (2.5, 2.5, 0).
    circle->localScale = {baseScale.x * r, baseScale.y * r, baseScale.z * r};
    circle->SetPosition(go().Position());
    circle->SetActive(true);
}

void TowerPointController::DeactiveRange() {
    if (engine::GameObject* circle = RangeCircle()) circle->SetActive(false);
}

void TowerPointController::OnMouseClick() {
    if (isBuild) return;
    BaseTower* t = tower.Get();
    if (t && t->isDisable) return;  // held by a web
    if (const CameraController* cam = CameraController::Instance();
        cam && cam->cameraState == CameraController::CAMERA_STATE::TARGET)
        return;  // the tap aims an item or a rally point
    TowerOption* menu = TowerOption::instance.Get();
    if (!menu) return;
    menu->LeaveCurrentPoint(this);
    // A preview left over from an interrupted choice is not a tower standing here.
    if (t && !t->canAttack) Reset();
    menu->Show();
    menu->CallOptionAtPoint(this);
    // ShowRange reads tower again; t may have gone back to the pool in Reset above.
    ShowRange();
}

// Reads the price from the template, so no tower has to be made yet. Without a template nothing is
// charged.
void TowerPointController::ChargeGold(int id, int level, int branch) {
    const engine::GameObject* templ = engine::Templates::Get(Constant::PrefabPath::Tower(id, level, branch));
    const BaseTower* source = templ ? templ->GetComponent<BaseTower>() : nullptr;
    if (!source) return;
    Data::GameData& g = Data::GameData::Instance();
    // The cost is widened to 64 bits before it is negated.
    g.SetGold(Balance::AddWithin(g.Gold(), -int64_t{source->cost}, 0, Balance::kMaxGold));
}

void TowerPointController::BeginWork(float duration, const char* effectState) {
    if (engine::Animator* fx = effect.Get()) {
        fx->go().SetActive(true);
        fx->go().SetPosition(go().Position());
        fx->Play(effectState);
    }
    if (engine::ui::Image* fill = progress.Get()) {
        // A fill motion left from earlier work would go on moving the bar after it is set to zero.
        engine::Motions().Kill(&fill->go());
        fill->SetFillAmount(0);
        // Linear over the same duration the routine waits, so the bar fills evenly as the work
        // completes.
        engine::Motions().Fill(fill, 1, duration).SetEase(engine::EaseType::Linear);
    }
    SetShown(progressBar.Get(), true);
}

// Common end of finished and dropped work. It forgets the routine's id without stopping the
// routine, because the finishing routines call it from inside themselves.
void TowerPointController::EndWork() {
    isBuild = false;
    work_ = {};
    SetShown(progressBar.Get(), false);
    SetShown(effect.Get(), false);
    if (engine::ui::Image* fill = progress.Get()) engine::Motions().Kill(&fill->go());
}

void TowerPointController::StartBuild(float duration, int id, int level, int branch) {
    isBuild = true;
    DeactiveRange();
    ChargeGold(id, level, branch);
    PlayState(myAnim, "build");
    BeginWork(duration, "build_tower");
    work_ = engine::Routines().Run(FinishBuild(duration, id, level, branch), engine::Segment::Update,
                                   kWorkTag, gameObject());
    ApplicationEvent::TowerPointSound::StartBuild.Invoke();
}

void TowerPointController::StartUpgrade(float duration, int id, int level, int branch) {
    // The standing tower stays live and keeps fighting until the new one replaces it.
    isBuild = true;
    DeactiveRange();
    ChargeGold(id, level, branch);
    BeginWork(duration, "upgrade");
    work_ = engine::Routines().Run(FinishUpgrade(duration, id, level, branch), engine::Segment::Update,
                                   kWorkTag, gameObject());
    // The same knocks as a build; the press itself plays nothing else, so one press is one sound.
    ApplicationEvent::TowerPointSound::StartBuild.Invoke();
}

// Stores the result even when it is null, so the point never keeps a reference to the tower that
// stood here before.
BaseTower* TowerPointController::PlaceTower(int id, int level, int branch) {
    BaseTower* made = TowerSpawner::Instance()->GetTower(id, level, branch);
    tower = made;
    if (!made) return nullptr;
    made->go().SetPosition(go().Position());
    // Marks the tower as standing; OnMouseClick and Reset would otherwise treat it as a preview
    // and push it back.
    made->canAttack = true;
    // GetTower runs Init on a new tower but not on a reused one, so this call covers both.
    made->Init();
    return made;
}

engine::Routine TowerPointController::FinishBuild(float duration, int id, int level, int branch) {
    co_await engine::WaitSeconds{duration};
    EndWork();
    PlaceTower(id, level, branch);
    ApplicationEvent::TowerPointSound::FinishBuild.Invoke();
}

// The parameters are plain values, so the coroutine keeps its own copies across the wait. The old
// tower is looked up after the wait, not at the start.
engine::Routine TowerPointController::FinishUpgrade(float duration, int id, int level, int branch) {
    co_await engine::WaitSeconds{duration};
    EndWork();
    // Must come before PlaceTower, which overwrites tower and with it the point's reference to the
    // old one.
    if (BaseTower* old = tower.Get()) TowerSpawner::Instance()->PushTower(old);
    PlaceTower(id, level, branch);
    ApplicationEvent::TowerPointSound::FinishBuild.Invoke();
}

// A live tower stays and the point keeps its occupied look; a preview goes back to the pool and
// the point turns idle. Work under way is not stopped here.
void TowerPointController::Reset() {
    DeactiveRange();
    SetShown(effect.Get(), false);
    BaseTower* t = tower.Get();
    if (t && t->canAttack) {
        PlayState(myAnim, "build");
        return;
    }
    if (t) TowerSpawner::Instance()->PushTower(t);
    // The pool may hand this tower to another point next, so the reference has to go.
    tower.Reset();
    PlayState(myAnim, "idle");
}

void TowerPointController::AfterSell() {
    DeactiveRange();
}

// Drops the reference without returning the tower to the pool; ResetAllPoints returns it first.
// The kill must come before EndWork, which clears work_.
void TowerPointController::Reset2() {
    // A build or upgrade under way is dropped with everything it shows, so no point stays busy
    // after a restart.
    if (!work_.IsNull()) engine::Routines().Kill(work_);
    EndWork();
    DeactiveRange();
    tower.Reset();
    PlayState(myAnim, "idle");
}

void TowerPointController::ResetAllPoints() {
    // The menu goes too; the camera is left to whoever holds it (a popup, usually).
    if (TowerOption* menu = TowerOption::instance.Get()) menu->Dismiss();
    std::vector<TowerPointController*> points;
    engine::World::Get().FindObjectsOfType(points);
    for (TowerPointController* point : points) {
        BaseTower* t = point->tower.Get();
        // A tower that is already inactive is skipped here, though its point is still reset.
        if (t && t->go().activeInHierarchy() && t->enabled()) TowerSpawner::Instance()->PushTower(t);
        point->Reset2();
    }
}

// A new reference member needs its own line here too.
void TowerPointController::RemapReferences(engine::RefRemapper& remap) {
    remap(tower);
    remap(myCanvas);
    remap(range);
    remap(myRectTransform);
    remap(progressBar);
    remap(progress);
    remap(myAnim);
    remap(effect);
}

}  // namespace Unit::Tower
