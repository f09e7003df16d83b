/*
 * Passes a tap to UIManager's ShowShop, which does nothing while no shop is set.
 */
#include "screens/worldmap/ButtonShopController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap {

void ButtonShopController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->ShowShop();
}

}  // namespace WorldMap
