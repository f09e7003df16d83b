#pragma once

namespace engine {
class GameObject;
}
namespace Gameplay {
class EndGameBoard;
class UIManager;
}  // namespace Gameplay

namespace content {

// The pause popup ("option": resume, restart, quit) and its two confirmations ("quitPopup",
// "restartPopup": a check mark to accept, a cross to cancel) on `canvas`, wired into the battle's
// interface manager. Resume is the pause button's own click; the confirmations go through `board`,
// whose transitions they share. The manager's pause button must be set.
void BuildPausePopups(engine::GameObject* canvas, Gameplay::UIManager& hud, Gameplay::EndGameBoard* board);

}  // namespace content
