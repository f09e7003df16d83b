/*
 * Copies the player's gem balance into the counter's text every frame and opens the shop on a tap.
 * Because Update polls the balance, code that changes the gems need not tell this button.
 */
#include "screens/worldmap/ButtonGemController.h"

#include <string>

#include "engine/RefRemapper.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"
#include "screens/worldmap/UIManager.h"

namespace WorldMap {

void ButtonGemController::OnClick() {
    BaseButton::OnClick();
    UIManager::Instance()->ShowShop();
}

void ButtonGemController::Update() {
    if (engine::ui::Text* t = gem.Get()) t->text = std::to_string(Data::UserData::Instance().Gem());
}

void ButtonGemController::RemapReferences(engine::RefRemapper& remap) {
    remap(gem);
}

}  // namespace WorldMap
