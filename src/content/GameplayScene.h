#pragma once

namespace content {

// The battle scene "Gameplay": camera, battle managers, the pool warm-up, the mission reader and
// the head-up display. Also connects the battle manager to the curtain and the ads.
void RegisterGameplayScene();

}  // namespace content
