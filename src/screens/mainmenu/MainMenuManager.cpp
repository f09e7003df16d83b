#include "screens/mainmenu/MainMenuManager.h"

#include "engine/World.h"
#include "foundation/Constant.h"
#include "progress/UserDataManager.h"
#include "screens/ChangeSceneEffect.h"

namespace MainMenu {

void MainMenuManager::Awake() {
    // Every change is written when it is made, so reading again restores the same values; the
    // switches are announced so that the mixer follows them. The fixed 60 ticks a second and the
    // screen saver are the platform's business on a desktop.
    Data::UserDataManager* user = Data::UserDataManager::Instance();
    user->ReadUserData();
    user->ReadConfigData();
}

void MainMenuManager::Start() {
    ChangeSceneEffect::Instance()->OpenCloud();
    // Again now that every component of the menu has woken, the mixer included.
    Data::UserDataManager::Instance()->ReadConfigData();
}

void MainMenuManager::LoadWorldMap() {
    engine::World::Get().LoadSceneAsync(Constant::SceneName::WorldMap);
}

}  // namespace MainMenu
