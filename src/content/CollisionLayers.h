#pragma once

// The battle's collision layers and the one contact table that says which of them meet.
namespace content {

constexpr int kInertLayer = 0;            // dying and arrived enemies, inert projectiles: meet nobody
constexpr int kTowerRangeLayer = 8;       // tower range triggers: see live enemies
constexpr int kTowerBodyLayer = 9;        // a tower's own body: what a web-throwing boss can reach
constexpr int kLiveEnemyLayer = 10;       // walking enemies
constexpr int kBossReachLayer = 11;       // a boss's reach: sees tower bodies only
constexpr int kLiveProjectileLayer = 12;  // live projectiles, traps and areas: meet live enemies only

// Writes the contact table into the current world's physics; every pair not listed here is
// kept apart. The battle scene calls it when it is built.
void SetCollisionLayers();

}  // namespace content
