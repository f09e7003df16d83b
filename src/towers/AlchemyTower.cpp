/*
 * Runs the two-mode bottle thrower. Attack starts the shot in the current brew's look, and
 * OnAttack launches the volley at the release frame. The menu calls go from ShowOption, which
 * offers both modes, through OnSelectOption, which describes one, to OnMakeAction, which applies
 * it. They all share mode, which picks the bottle, the brew and the reload time.
 */
#include "towers/AlchemyTower.h"

#include <algorithm>

#include "effects/BulletSpawner.h"
#include "effects/FrozenBullet.h"
#include "effects/SlowBullet.h"
#include "engine/GameObject.h"
#include "towers/ActionDescription.h"
#include "towers/StatText.h"
#include "towers/TowerOption.h"

namespace Unit::Tower {

// Always returns the tower to slow mode. It reads reload_time, so ReadRow calls it after filling
// that array.
void AlchemyTower::Init() {
    BaseTower::Init();
    mode = 0;
    reloadTime = reload_time[0];
    PlayInitWhenBuilt();
}

void AlchemyTower::Attack() {
    // The brew is set first, so the trigger meets a body already switched to the mode in force.
    ShowBrew(true);
    BodyTrigger("attack");
}

void AlchemyTower::ShowBrew(bool cutShot) const {
    // The still holds venom green in slow mode and frost blue in frozen mode.
    static constexpr ModeLook kBrews[] = {{"idle", "attack"}, {"idle_frozen", "attack_frozen"}};
    ShowModeBody(kBrews[mode == 1 ? 1 : 0], cutShot);
}

void AlchemyTower::OnAttack() {
    // A negative maxTarget becomes 0 before the cast, which would otherwise make it huge. With 5
    // enemies in sight and maxTarget 3, n is 3.
    const size_t n = std::min(enemyInSight.size(), static_cast<size_t>(std::max(maxTarget, 0)));
    // The mode is read at the release frame, so a switch made after Attack already decides this
    // volley's bottle.
    const Unit::Bullet::BaseBullet* templ = (mode == 0 ? mySlowBullet : myFrozenBullet).Get();
    auto* pool = Unit::Bullet::BulletSpawner::Instance();
    if (!templ || !pool) return;
    const engine::GameObject* from = firePoint.Get();
    const engine::Vec3 at = from ? from->Position() : go().Position();
    // Dying enemies at the head are not skipped: they still take a bottle.
    for (size_t launched = 0; launched < n; ++launched) {
        Unit::Bullet::BaseBullet* bullet = pool->GetBullet(templ->id);
        // When the pool gives nothing the volley ends; bottles launched before that keep flying.
        if (!bullet) break;
        bullet->go().SetPosition(at);
        bullet->myTower = engine::Ref<BaseTower>(this);
        bullet->target = enemyInSight[launched];
        LaunchBottle(*bullet);
    }
}

void AlchemyTower::LaunchBottle(Unit::Bullet::BaseBullet& bullet) const {
    // The freezing bottle keeps its template's slow share; the slowing one takes the tower's.
    if (auto* frozen = dynamic_cast<Unit::Bullet::FrozenBullet*>(&bullet)) {
        frozen->timeSlow = duration[1];
        frozen->shatterRate = shatterRate;
    } else if (auto* slow = dynamic_cast<Unit::Bullet::SlowBullet*>(&bullet)) {
        slow->timeSlow = duration[0];
        slow->slowScale = slowScale;
    }
    // Init comes last, once position, tower, target and effect values are set. A bullet of neither
    // type launches with its own values.
    bullet.Init();
}

void AlchemyTower::ShowOption(TowerOption& t) {
    MainTower::ShowOption(t);
    if (ActionDescription* board = ActionDescription::Instance.Get())
        board->ShowTitle("Select a chemical bullet to fire");
    // Button ids equal the mode numbers, which lets OnMakeAction store the id directly as the
    // mode.
    for (int i = 0; i < 2; ++i)
        ShowModeButton(t, i, i, i == mode);
}

// Describes a mode without switching to it; mode and reloadTime change in OnMakeAction.
void AlchemyTower::OnSelectOption(int id) {
    ActionDescription* board = ActionDescription::Instance.Get();
    if (id == 1) {
        DescribeMode("Frozen bullet",
                     "Contains the gas cooled down to solid state, this bullet freeze enemies, make them "
                     "cannot move. Frozen enemy can be shattered on defrosting.");
        if (board) board->ChangeStat(0, rangeRadius, reload_time[1], duration[1]);
    } else if (id == 0) {
        DescribeMode("Slow bullet",
                     "This bullet contains many types of animal venom which cause injures on victim's "
                     "nerve system, make it paralyzed and get damage.");
        if (board) board->ChangeStat(damage, rangeRadius, reload_time[0], duration[0]);
    }
    if (TowerOption* menu = TowerOption::instance.Get()) menu->PlaceDesBoard();
}

void AlchemyTower::OnMakeAction(int id) {
    // Other ids change nothing and just close the menu.
    if (id == 0 || id == 1) {
        mode = id;
        // A reload already running keeps its old length.
        reloadTime = reload_time[static_cast<size_t>(id)];
        ShowBrew(false);
    }
    CloseModeMenu();
}

// The two bullet templates are left out; the tower reads nothing but their id.
void AlchemyTower::RemapReferences(engine::RefRemapper& remap) {
    MainTower::RemapReferences(remap);
    remap(firePoint);
}

}  // namespace Unit::Tower
