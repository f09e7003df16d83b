#pragma once

namespace engine {
class GameObject;
}
namespace Gameplay {
class EndGameBoard;
}

namespace content {

// The end-of-mission board ("endGameBoard") on `canvas`, hidden: a banner for victory or defeat,
// three star slots that fill one by one, the gems earned, and round buttons to go home, replay,
// open the shop, rate the game and (after a victory) go on to the next mission. Its "win" and
// "lose" clips run on real time. The caller wires the shop.
Gameplay::EndGameBoard* BuildEndBoard(engine::GameObject* canvas);

}  // namespace content
