#pragma once

// The projectile templates of the liquid, lightning-free and artillery kinds and the bottles:
// slowing arrow, bomb, rocket, slowing and freezing bottles, oil jar, pulling bots and their arm.
namespace content {

// Registers their builders (under the ids of BulletId). Safe to call more than once.
void RegisterKindBulletTemplates();

}  // namespace content
