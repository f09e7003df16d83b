#pragma once

namespace engine {
class GameObject;
}
namespace Unit::Enemy {
class EnemyController;
}

namespace content {

// The bosses' own parts: the healer's heal effect, the web-thrower's reach and web. Called after
// the enemy's common parts.
void AddBossParts(engine::GameObject* root, Unit::Enemy::EnemyController& enemy);

}  // namespace content
