/*
 * Opens the curtain on the world map and leaves it for the battle or the main menu. Both loads
 * turn a request away while the curtain is closing, then share ChangeScene, which stops the music
 * and starts the change.
 */
#include "screens/worldmap/WorldMapManager.h"

#include "data/GameData.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Constant.h"
#include "screens/ChangeSceneEffect.h"

namespace WorldMap {

void WorldMapManager::Start() {
    ChangeSceneEffect::Instance()->OpenCloud();
}

void WorldMapManager::LoadGameplay(int missionId) {
    // Tested before GameData is written, so a late tap cannot replace the mission id of a change
    // already under way.
    if (ChangeSceneEffect::Instance()->isCLosing) return;
    Data::GameData& g = Data::GameData::Instance();
    g.MapId = missionId;
    g.CurrentWave = -1;
    ChangeScene(std::string(Constant::SceneName::Gameplay));
}

void WorldMapManager::LoadMainMenu() {
    if (ChangeSceneEffect::Instance()->isCLosing) return;
    ChangeScene(std::string(Constant::SceneName::MainMenu));
}

void WorldMapManager::ChangeScene(std::string scene) {
    ApplicationEvent::BackgroundMusic::Stop.Invoke();
    // Closes the curtain at once, before its first wait.
    ChangeSceneEffect::ChangeScene(std::move(scene), kCloseSeconds, true);
}

}  // namespace WorldMap
