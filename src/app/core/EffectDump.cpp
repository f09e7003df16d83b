/*
 * Describes explosions and enemy statuses as JSON. Explosions is registered as a dump section of
 * its own, while StatusesOf is called by the enemies section for each enemy it lists.
 */
#include "app/core/EffectDump.h"

#include <vector>

#include "app/core/StateDump.h"
#include "battle/EnemyController.h"
#include "battle/GameplayManager.h"
#include "effects/BaseExplosion.h"
#include "effects/BurnStatus.h"
#include "effects/FrozenStatus.h"
#include "effects/SlowStatus.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

const char* StatusName(const Unit::Status::BaseStatus& s) {
    if (dynamic_cast<const Unit::Status::FrozenStatus*>(&s)) return "freeze";
    if (dynamic_cast<const Unit::Status::SlowStatus*>(&s)) return "slow";
    if (dynamic_cast<const Unit::Status::BurnStatus*>(&s)) return "burn";
    return "other";
}

Json Explosions() {
    std::vector<Unit::Explosion::BaseExplosion*> all;
    engine::World::Get().FindObjectsOfType(all);
    // Null stands for no battle and nothing showing; during a battle an empty list is returned
    // instead.
    if (all.empty() && !Gameplay::GameplayManager::Existing()) return {};
    Json list = Json::array();
    for (const Unit::Explosion::BaseExplosion* e : all) {
        const engine::Vec3 p = e->go().Position();
        // The collider reference can come back null, in which case the explosion is still listed,
        // with radius 0.
        const engine::Collider2D* c = e->circleCollider.Get();
        list.push_back({{"id", e->id}, {"x", p.x}, {"y", p.y}, {"radius", c ? c->radius : 0.0f}});
    }
    return list;
}

}  // namespace

Json StatusesOf(const Unit::Enemy::EnemyController& enemy) {
    Json list = Json::array();
    for (const auto& ref : enemy.status) {
        // A null reference makes the cast give null too, so the one test below skips both empty
        // references and objects that are not a BaseStatus.
        const auto* s = dynamic_cast<const Unit::Status::BaseStatus*>(ref.Get());
        if (!s) continue;
        list.push_back({{"id", s->id}, {"name", StatusName(*s)}, {"left", s->TimeLeft()}});
    }
    return list;
}

void RegisterEffectDump() {
    StateDump::Register("explosions", Explosions);
}

}  // namespace app
