#pragma once

class CameraController;
namespace Gameplay {
class UIManager;
}

namespace content {

// The battle's head-up display on a screen-overlay canvas, every piece anchored to its edge or
// corner so nothing overlaps on 4:3, 16:9 or 21:9: the stats board (health, gold, wave) at the
// top left, the mission ribbon at the top centre, the pause button at the top right and the
// start-wave button at the bottom right. Returns the scene's UI manager, wired to its texts.
Gameplay::UIManager* BuildBattleHud();

// The battle's popups on their own canvas above the HUD: the end board, the pause popup with its
// quit and restart confirmations, and the shop, wired into the manager. While one is open it holds
// `camera` (may be null) in its interface state.
void BuildBattlePopups(Gameplay::UIManager& hud, CameraController* camera);

}  // namespace content
