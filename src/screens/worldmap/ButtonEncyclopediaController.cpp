/*
 * Passes a tap to the map's UIManager, which opens the encyclopedia with its sound.
 */
#include "screens/worldmap/ButtonEncyclopediaController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap {

void ButtonEncyclopediaController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->ShowEncyclopedia();
}

}  // namespace WorldMap
