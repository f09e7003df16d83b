#pragma once
#include <string>

#include "engine/Component.h"
#include "foundation/SceneSingleton.h"

namespace WorldMap {

// The world map's scene changes: to a battle and back to the main menu, each behind the curtain.
class WorldMapManager : public engine::ComponentT<WorldMapManager>, public SceneSingleton<WorldMapManager> {
public:
    CK_CLASS_NAME(WorldMapManager);

    static constexpr float kCloseSeconds = 2.0f;

    // Sets the running mission (0-based id, before its first wave) and opens the battle.
    void LoadGameplay(int missionId);
    void LoadMainMenu();

    void Start() override;

private:
    // Music stop, curtain, 2 s of real time, then the scene on the next frame. Once a change has
    // begun another request is ignored, so the home button and the back key cannot load twice.
    void ChangeScene(std::string scene);
};

}  // namespace WorldMap
