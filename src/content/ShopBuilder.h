#pragma once

namespace engine {
class GameObject;
}
class ShopPopupController;

namespace content {

// The shop popup ("shop") on `canvas`, hidden, for the battle and the world map alike: the items
// tab, the gem balance, one slot per battle item ("ItemSlot0", … each with "ButtonInfo" on its
// picture and "ButtonBuy" with the price) and the description of the item asked about. Its close
// button is "ButtonClose". In the battle (`inBattle`) closing refreshes the item bar and the close
// button calls Hide(); elsewhere the scene binds the close button itself (the world map's manager
// closes the shop with its own sound).
ShopPopupController* BuildShopPopup(engine::GameObject* canvas, bool inBattle);

// The shop's close button, for the scene to bind.
engine::GameObject* ShopCloseButton(ShopPopupController& shop);

}  // namespace content
