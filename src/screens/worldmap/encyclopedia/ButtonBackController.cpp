/*
 * Passes a tap to UIManager's HideEncycopedia, which closes the encyclopedia with its sound.
 */
#include "screens/worldmap/encyclopedia/ButtonBackController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap::Encyclopedia {

void ButtonBackController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->HideEncycopedia();
}

}  // namespace WorldMap::Encyclopedia
