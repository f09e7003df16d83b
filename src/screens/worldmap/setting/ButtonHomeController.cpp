/*
 * Sends the player to the main menu through WorldMapManager. The click sound and the music stop
 * follow even when LoadMainMenu ignores the request because the curtain is already closing.
 */
#include "screens/worldmap/setting/ButtonHomeController.h"

#include "audio/UISoundManager.h"
#include "foundation/ApplicationEvent.h"
#include "screens/worldmap/WorldMapManager.h"

namespace WorldMap::Setting {

void ButtonHomeController::OnClick() {
    BaseButton::OnClick();
    WorldMapManager::Instance()->LoadMainMenu();
    UISoundManager::Play(&UISoundManager::PlaySFXUIClick);
    ApplicationEvent::BackgroundMusic::Stop.Invoke();
}

}  // namespace WorldMap::Setting
