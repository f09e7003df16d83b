/*
 * Carries a thrown mine from flight to its chain of blasts. Init launches it on an inert layer,
 * ChangeLayer makes it live, and the first ground enemy to touch it starts the Chain routine,
 * which ends by returning the mine to its pool. The click flag lets one throw start only one
 * chain, and OnDisable stops both the chain and the flight.
 */
#include "effects/Mine.h"

#include "effects/BlastAt.h"
#include "engine/GameObject.h"
#include "engine/MotionSystem.h"
#include "engine/RefRemapper.h"
#include "engine/Scheduler.h"

namespace Unit::Bullet {

void Mine::Awake() {
    tag_ = std::to_string(go().CreationId());
}

void Mine::Init(engine::Vec3 pos) {
    click = false;
    go().SetLayer(kInertLayer);
    // The previous chain switched the small mines off one by one, so a reused mine needs them all
    // shown again.
    for (const engine::ObjectRef& m : smallMine) {
        if (engine::GameObject* sub = m.Get()) sub->SetActive(true);
    }
    const float distance = engine::Vec3::Distance(go().Position(), pos);
    // The arc grows with the throw: a distance of 5 units gives a jump height of 4, in the same
    // 0.7 s.
    engine::Motions().Jump(&go(), pos, distance * 0.8f, 1, kFlightSeconds);
    if (engine::Animator* anim = myAnim.Get()) anim->Play("fly");
    PlayOwnSound();
}

void Mine::ChangeLayer() {
    go().SetLayer(kLiveLayer);
    engine::Vec3 p = go().Position();
    p.z += 3;
    go().SetPosition(p);
}

void Mine::OnTriggerEnter2D(engine::GameObject* other) {
    const auto* enemy = other ? other->GetComponent<Unit::Enemy::EnemyController>() : nullptr;
    if (click || !enemy || enemy->MY_TYPE == Unit::Enemy::EnemyController::ENEMY_TYPE::FLY) return;
    click = true;
    chain_ = engine::Routines().Run(Chain(engine::Ref<Mine>(this)), engine::Segment::Update, tag_);
}

// With three small mines the blasts come at 0, 0.2 and 0.4 s, and the centre one at 0.6 s. An
// empty handle in the ring gives no blast but still takes its 0.2 s.
engine::Routine Mine::Chain(engine::Ref<Mine> ref) {
    for (size_t i = 0;; ++i) {
        Mine* mine = ref.Get();
        if (!mine || !mine->go().activeSelf()) co_return;
        if (i >= mine->smallMine.size()) break;
        if (engine::GameObject* sub = mine->smallMine[i].Get()) {
            BlastAt(mine->explosionId, sub->Position(), mine->damage, 1, mine->Source());
            sub->SetActive(false);
        }
        co_await engine::WaitSeconds{kChainSeconds};
    }
    Mine* mine = ref.Get();
    // Forgotten before the return, so an OnDisable that this causes does not kill the routine it
    // is running inside.
    mine->chain_ = {};
    BlastAt(mine->explosionId, mine->go().Position(), mine->damage, 1, mine->Source());
    mine->ReturnToPool();
}

void Mine::OnDisable() {
    // Cleared from the field (a restart): its chain stops where it is.
    if (!chain_.IsNull()) engine::Routines().Kill(chain_);
    chain_ = {};
    engine::Motions().Kill(&go());
}

void Mine::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnim);
    remap(smallMine);
}

}  // namespace Unit::Bullet
