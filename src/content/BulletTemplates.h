#pragma once
#include <vector>

namespace Unit::Bullet {
class BulletSpawner;
}

// The projectile templates "Bullets/bullet_N" and the battle's projectile pool wiring.
namespace content {

// Pool ids of the projectile kinds (0-19). The kinds still to come have their ids kept here, so
// each id is given out once.
namespace BulletId {
constexpr int kArrow = 0;        // archer rows 0-2 and 5-6
constexpr int kFrostArrow = 1;   // archer rows 3-4 (the slowing arrow)
constexpr int kPhoenixBolt = 2;  // the phoenix tower's ordinary shot
constexpr int kBomb = 3;
constexpr int kRocket = 4;
constexpr int kLiquidSpray = 5;
constexpr int kAlchemySlow = 6;
constexpr int kAlchemyFrozen = 7;
constexpr int kOil = 8;
constexpr int kMine = 9;
constexpr int kOctobot = 10;
constexpr int kTrapBot = 11;  // the driller that plants the spike trap
constexpr int kSentinel = 12;
constexpr int kGrappleBot = 13;      // artillery row 5
constexpr int kOctoFoundryBot = 14;  // artillery row 6
constexpr int kMeteor = 15;
constexpr int kSpikeTrap = 16;
constexpr int kBotArm = 17;  // the pulling bots' arm
}  // namespace BulletId

// Registers the builders of the projectile templates that exist. Safe to call more than once.
void RegisterBulletTemplates();
// The ids that have a template, in id order (the warm-up list).
std::vector<int> BuiltBulletIds();

// Lists one template of every projectile kind for the pool's warm-up.
void AddBulletWarmUp(Unit::Bullet::BulletSpawner& pool);

}  // namespace content
