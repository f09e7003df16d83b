#pragma once

namespace app {

// Adds the "bots" section to the automation dump: the autobot tower's bots on the field (mines,
// drillers, spike traps, sentinels), in creation order. Left out outside a battle.
void RegisterBotDump();

}  // namespace app
