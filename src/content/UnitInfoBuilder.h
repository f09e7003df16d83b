#pragma once

namespace Gameplay {
class UIManager;
}

namespace content {

// The unit information popup `UnitInfomation` near the top of the battle screen, shown while a
// built tower is pressed and held, with the press that opens it.
void BuildUnitInfo(Gameplay::UIManager& hud);

}  // namespace content
