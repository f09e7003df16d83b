/*
 * Adds what a boss has beyond an ordinary enemy, choosing by the controller's actual class, so for
 * any other enemy the call changes nothing. It builds on parts already wired into the controller
 * (animator, effect point, range) and skips the pieces whose part is absent. The new parts are
 * then stored in the boss's own fields.
 */
#include "content/BossParts.h"

#include "battle/Boss1.h"
#include "battle/Boss2.h"
#include "battle/BossBody.h"
#include "battle/BossReach.h"
#include "content/CollisionLayers.h"
#include "content/EffectTemplates.h"
#include "effects/BaseStatus.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace content {

void AddBossParts(engine::GameObject* root, Unit::Enemy::EnemyController& enemy) {
    const bool boss = dynamic_cast<Unit::Enemy::Boss1*>(&enemy) || dynamic_cast<Unit::Enemy::Boss2*>(&enemy);
    // BossBody goes on the animator's object, which need not be the root.
    if (engine::Animator* body = enemy.animator.Get(); boss && body)
        body->go().AddComponent<Unit::Enemy::BossBody>();
    if (auto* healer = dynamic_cast<Unit::Enemy::Boss1*>(&enemy)) {
        // The heal's glow, over the boss.
        engine::GameObject* effect = engine::World::Get().CreateTemplateObject("BuffEffect", root);
        // Copies the local position as it is, which lands on the same spot only if the effect
        // point is also a direct child of root.
        if (const engine::GameObject* at = enemy.effectPoint.Get()) effect->localPosition = at->localPosition;
        auto* sprite = effect->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayer = engine::SpriteRenderer::kTowerAndEnemyLayer;
        sprite->sortingOrder = 6;
        healer->buffEffect = effect->AddComponent<engine::Animator>("enemy_21_heal");
        auto* sound = effect->AddComponent<engine::AudioSource>();  // the heal's, played with the glow
        sound->clip = "boss_heal";
        sound->group = engine::MixerGroup::SoundEffects;
    }
    if (auto* spider = dynamic_cast<Unit::Enemy::Boss2*>(&enemy)) {
        if (engine::Collider2D* reach = spider->range.Get()) {
            // On this layer the reach meets tower bodies only; enemies and projectiles cause it no
            // contacts.
            reach->go().SetLayer(kBossReachLayer);
            reach->go().AddComponent<Unit::Enemy::BossReach>()->myBoss = spider;
        }
        // Registered before the lookup, so the web is found even if nobody has registered the
        // effects earlier.
        RegisterEffectTemplates();
        if (engine::GameObject* web = engine::Templates::Get(Constant::PrefabPath::Status(StatusId::kWeb)))
            spider->web = web->GetComponent<Unit::Status::BaseStatus>();
    }
}

}  // namespace content
