#pragma once

namespace Unit::Bullet {
class BulletSpawner;
}
namespace Unit::Explosion {
class ExplosionSpawner;
}
namespace Unit::Status {
class StatusSpawner;
}

namespace content {

// The fullest field any mission can hold: the most build points of a map, the most main points,
// the most enemies one wave sends.
struct FieldSize {
    int buildPoints = 0;
    int mainPoints = 0;
    int waveEnemies = 0;
};

// Read from the shipped maps and mission files (those that exist).
FieldSize FullestField();

// Sets how many of each kind the pools' warm-up makes, so that a full field at its busiest
// never makes one in play: arrows from the archers' fire rate, webs one per tower, statuses one
// per enemy, the other projectiles and explosions a few per tower that can fire them.
void SizeWarmUps(const FieldSize& field, Unit::Bullet::BulletSpawner& bullets,
                 Unit::Explosion::ExplosionSpawner& explosions, Unit::Status::StatusSpawner& statuses);

}  // namespace content
