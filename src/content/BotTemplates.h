#pragma once

// The autobot tower's bots as projectile templates: the mine bot, the driller and the spike trap
// it plants, the sentinel.
namespace content {

// Registers their builders under "Bullets/bullet_N". Safe to call more than once.
void RegisterBotTemplates();

}  // namespace content
