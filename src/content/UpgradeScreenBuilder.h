#pragma once

namespace engine {
class GameObject;
}
namespace WorldMap {
class UpgradeController;
}

namespace content {

// The upgrade popup of the world map, named "upgrade", stretched over `parent` (a screen-overlay
// canvas or a widget filling one) and hidden until shown: the gem balance, one row of level
// buttons per regular tower kind ("ButtonItem<track>_<level>"), the selected level's details with
// "ButtonBuy", "ButtonReset" with its confirmation ("ButtonResetYes", "ButtonResetNo") and
// "ButtonBack", which closes it. The level pictures follow the upgrade table, so it must have
// been read (at boot) before the scene is built.
WorldMap::UpgradeController* BuildUpgradePopup(engine::GameObject* parent);

// The boot objects that read the upgrade table and then apply the stored levels to the tower
// templates. Make them after the unit parameter manager, so they start after its tables.
void MakeUpgradeReaders();

}  // namespace content
