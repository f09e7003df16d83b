#pragma once
#include <nlohmann/json.hpp>

namespace Unit::Enemy {
class EnemyController;
}

namespace app {

// Adds the effects' section to the automation dump: "explosions" (each showing explosion: its
// pool id, place and radius). Safe to call more than once.
void RegisterEffectDump();

// The statuses an enemy carries, in order of attachment: [{"id", "name", "left"}].
nlohmann::ordered_json StatusesOf(const Unit::Enemy::EnemyController& enemy);

}  // namespace app
