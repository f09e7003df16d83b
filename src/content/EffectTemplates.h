#pragma once

namespace Unit::Explosion {
class ExplosionSpawner;
}
namespace Unit::Status {
class StatusSpawner;
}

// The explosion templates "Explosions/explosion_N", the status templates "Status/status_N" and
// the battle's explosion and status pool wiring.
namespace content {

// Pool ids of the explosion kinds (0-9), each given out once.
namespace ExplosionId {
constexpr int kBombBlast = 0;    // the artillery's bombs
constexpr int kRocketBlast = 1;  // the rockets
constexpr int kSparkFlash = 2;   // the lightning towers' hit marks (no damage)
constexpr int kOilPuddle = 3;    // the oil jar's puddle
constexpr int kBotBlast = 4;     // the pulling bots
constexpr int kMeteorBlast = 5;  // the meteor shower's meteors
}  // namespace ExplosionId

// Pool ids of the status kinds (0-4).
namespace StatusId {
constexpr int kSlow = 0;     // frost arrows, the sludge spray, the alchemy's slow, the freeze item
constexpr int kFreeze = 1;   // the alchemy's ice block
constexpr int kBurn = 2;     // the phoenix's flames
constexpr int kWeb = 3;      // the spider queen's web over a tower
constexpr int kOilSlow = 4;  // the oil puddle's stronger slow
}  // namespace StatusId

// Registers the builders of both families. Safe to call more than once.
void RegisterEffectTemplates();

// Lists one template of every explosion and status kind for the two pools' warm-up.
void AddEffectWarmUp(Unit::Explosion::ExplosionSpawner& explosions, Unit::Status::StatusSpawner& statuses);

}  // namespace content
