/*
 * Runs a tower with two independent attacks: bolts taken from the bullet pool on the reload time,
 * and a bird that strikes on the skill's cooldown. Update refreshes the target first, and both
 * attacks then use that same currentTarget. The menu switch flips autoCast, which holds back the
 * bird alone while the bolts go on.
 */
#include "towers/RaTower.h"

#include "effects/BulletSpawner.h"
#include "effects/Phoenix.h"
#include "engine/GameObject.h"
#include "towers/ActionDescription.h"
#include "towers/StatText.h"
#include "towers/TowerOption.h"

namespace Unit::Tower {

void RaTower::Init() {
    BaseTower::Init();
    canUseSkill = true;
    autoCast = true;
    if (Unit::Bullet::Phoenix* bird = myBullet.Get()) {
        bird->go().SetActive(true);
        bird->go().localRotation = 0;
        bird->Init();
    }
    PlayInitWhenBuilt();
}

void RaTower::Update() {
    if (!IsLive()) return;
    RefreshTarget();
    // The strike comes before the shot in the same frame.
    if (autoCast && canUseSkill && currentTarget) UseSkill();
    AttackWhenReady();
}

void RaTower::UseSkill() {
    // UseSkill is public, so it repeats the checks Update makes. A call during the cooldown or
    // without a target does nothing and starts no new cooldown.
    if (!canUseSkill || !currentTarget) return;
    if (Unit::Bullet::Phoenix* bird = myBullet.Get()) bird->UseSkill();
    BodyTrigger("skill");  // the bowl erupts as the bird dives
    canUseSkill = false;
    // Invoke finds the method by its name, so the string must match the entry in CK_METHODS.
    // Without that call canUseSkill would stay false until the next Init.
    Invoke("ReadyToUseSkill", skillCooldown);
}

void RaTower::Attack() {
    const Unit::Bullet::BaseBullet* templ = myBullet2.Get();
    auto* pool = Unit::Bullet::BulletSpawner::Instance();
    // Without a template, a pool or a target no bolt is taken, so none has to be given back.
    if (!templ || !pool || !currentTarget) return;
    Unit::Bullet::BaseBullet* bolt = pool->GetBullet(templ->id);
    if (!bolt) return;
    // Target, owner and position are all set before Init starts the bolt, because a pooled bolt
    // may still hold those of its last flight.
    bolt->target = currentTarget;
    bolt->myTower = engine::Ref<BaseTower>(this);
    bolt->go().SetPosition(FirePosition());
    bolt->Init();
    BodyTrigger("attack");  // the bowl flares; a strike under way plays on
}

engine::Vec3 RaTower::FirePosition() const {
    const engine::GameObject* p = firePoint.Get();
    return p ? p->Position() : go().Position();
}

engine::Vec3 RaTower::PerchPosition() const {
    const engine::GameObject* p = watchPoint.Get();
    return p ? p->Position() : go().Position();
}

void RaTower::OnDisable() {
    MainTower::OnDisable();
    // A sold or cleared tower takes its bird off the field, mid-swoop or not.
    if (Unit::Bullet::Phoenix* bird = myBullet.Get()) bird->Reset();
}

void RaTower::ShowOption(TowerOption& t) {
    MainTower::ShowOption(t);
    if (ActionDescription* board = ActionDescription::Instance.Get())
        board->ShowTitle("Select a mode to control the phoenix");
    ShowAutoCastButton(t, autoCast);
}

void RaTower::OnSelectOption(int id) {
    (void)id;
    if (autoCast) {
        DescribeSwitch("Deactive the phoenix",
                       "The phoenix will stay until you reactive it. This is useful if you want to use it "
                       "effectively.");
    } else {
        DescribeSwitch("Active the phoenix", "The phoenix will strike enemies every " +
                                                 StatText::Number(skillCooldown) + " seconds.");
    }
}

void RaTower::OnMakeAction(int id) {
    (void)id;
    // canUseSkill is left alone, so switching off and on again does not shorten a running
    // cooldown.
    autoCast = !autoCast;
    CloseModeMenu();
}

void RaTower::RemapReferences(engine::RefRemapper& remap) {
    MainTower::RemapReferences(remap);
    remap(myBullet);
    remap(watchPoint);
    remap(firePoint);
}

}  // namespace Unit::Tower
