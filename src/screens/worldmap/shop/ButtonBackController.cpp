/*
 * Passes a tap to UIManager's HideShop, which closes the shop with its sound.
 */
#include "screens/worldmap/shop/ButtonBackController.h"

#include "screens/worldmap/UIManager.h"

namespace WorldMap::Shop {

void ButtonBackController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->HideShop();
}

}  // namespace WorldMap::Shop
