#pragma once

namespace engine {
class GameObject;
}
namespace Unit::Enemy {
class EnemyController;
}

namespace content {

// The parts every enemy template carries besides its controller: the body (sprite and animator
// on the "enemy_N" controller), the trigger collider that tower ranges and projectiles meet, the
// point effects attach to, the health bar and the floating gem text. Sized from the kind's art
// when it exists, else from its size class.
void AddEnemyParts(engine::GameObject* root, Unit::Enemy::EnemyController& enemy);

}  // namespace content
