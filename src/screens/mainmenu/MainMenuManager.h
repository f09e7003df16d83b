#pragma once
#include "engine/Component.h"
#include "foundation/SceneSingleton.h"

namespace MainMenu {

// The main menu's start-up: the player record and the sound switches are read again each time
// the menu opens, and the curtain opens on it.
class MainMenuManager : public engine::ComponentT<MainMenuManager>, public SceneSingleton<MainMenuManager> {
public:
    CK_CLASS_NAME(MainMenuManager);

    // Replaces the menu with the world map on the next frame.
    void LoadWorldMap();

    void Awake() override;
    void Start() override;
};

}  // namespace MainMenu
