/*
 * Builds the shop popup, used both in battle and outside it. BuildShopPopup makes the frame and
 * its controller, BuildHeader fills the top row, and BuildItems adds the item page with its own
 * animator and one card per item kind. Controllers are created before their widgets, so that each
 * builder can store the widgets it makes straight into the controller's fields. Card buttons call
 * back into their ItemSlot, which holds a pointer to the page's manager.
 */
#include "content/ShopBuilder.h"

#include <string>

#include "content/PopupKit.h"
#include "content/UnitTemplates.h"
#include "content/WidgetKit.h"
#include "effects/BaseItem.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Constant.h"
#include "screens/gameplay/shop/ItemShopPopupController.h"
#include "screens/gameplay/shop/ItemSlot.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "widgets/ButtonFrame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Gameplay::ItemShop::ItemSlot;

constexpr Vec2 kPanel{1640, 980};
const Color kCream = Color::FromRgb(0xfbf2d9);
const Color kInk = Color::FromRgb(0x4a3210);

// The pictures of the items for sale, by item id.
const char* const kItemSprites[] = {"UI/shop/item_meteor", "UI/shop/item_freeze"};

void BuildHeader(GameObject* panel, ShopPopupController& shop) {
    GameObject* tab = Widget("ButtonItems", panel, {0.5f, 0.5f}, {-560, 378}, {420, 150});
    AddImage(tab, "UI/shop/tab", true);
    shop.itemBtn = tab->AddComponent<engine::ui::Button>();
    shop.itemText = MakeLabel("label", tab, {0, -4}, {400, 130}, "Items", 72, kCream);
    shop.selected = Color::FromRgb(0x5a3804);
    shop.selectedSprite = "UI/shop/tab_selected";

    AddImage(Widget("gemIcon", panel, {0.5f, 0.5f}, {360, 382}, {96, 96}), "UI/hud_gem");
    // The pivot is on the left edge, so the number starts at x 420 and grows to the right. The
    // icon ends at 360 + 48 = 408, which leaves a gap of 12.
    shop.gemText = AddText(Widget("gemText", panel, {0.5f, 0.5f}, {0, 0.5f}, {420, 382}, {220, 100}), "0", 72,
                           kInk, engine::ui::TextAnchor::MiddleLeft);
    shop.description = AddText(Widget("description", panel, {0.5f, 0.5f}, {0, 292}, {1400, 60}), "", 40, kInk,
                               engine::ui::TextAnchor::MiddleCenter, false);
}

// Builds one card, with its picture, name, quantity and buy button. The name, quantity and price
// texts start empty, as the slot keeps pointers to them and their values are not known here.
ItemSlot* BuildSlot(GameObject* items, ItemShopPopupController& manager, int id, float x) {
    GameObject* card =
        Widget(("ItemSlot" + std::to_string(id)).c_str(), items, {0.5f, 0.5f}, {x, -20}, {560, 620});
    AddImage(card, "UI/shop/slot", true);
    auto* slot = card->AddComponent<ItemSlot>();
    slot->myManager = &manager;
    // If no template is registered for this id, myItem keeps its default value and the card is
    // still built.
    if (GameObject* t = engine::Templates::TryGet(Constant::PrefabPath::Item(id)))
        slot->myItem = t->GetComponent<Unit::Item::BaseItem>();
    // The table has one entry per id, so raising kItemKinds needs a new sprite there, or this
    // reads past its end.
    slot->itemSprite = kItemSprites[id];
    slot->itemName = MakeLabel("name", card, {0, 252}, {520, 80}, "", 56, kCream);

    GameObject* picture = Widget("ButtonInfo", card, {0.5f, 0.5f}, {0, 60}, {230, 230});
    slot->itemImage = AddImage(picture, "", true);
    picture->AddComponent<engine::ui::Button>()->onClick.AddListener([slot] { slot->ShowItemInfo(); }, slot);

    slot->currentQuantity = MakeLabel("quantity", card, {0, -128}, {520, 60}, "", 44, kCream, false);

    GameObject* buy = Widget("ButtonBuy", card, {0.5f, 0.5f}, {0, -222}, {340, 140});
    AddImage(buy, "UI/shop/button_buy_normal", true);
    buy->AddComponent<engine::ui::Button>()->onClick.AddListener([slot] { slot->Buy(); }, slot);
    auto* frame = buy->AddComponent<ButtonFrame>();
    frame->normalSprite = "UI/shop/button_buy_normal";
    frame->pressedSprite = "UI/shop/button_buy_pressed";
    GameObject* gem = Widget("gem", buy, {0.5f, 0.5f}, {-70, 4}, {76, 76});
    AddImage(gem, "UI/hud_gem");
    // A child of the gem, so it lies over the icon and moves with it. It starts hidden, and the
    // slot keeps a reference to switch it on.
    GameObject* mark = Widget("short", gem, {0.5f, 0.5f}, {0, 0}, {80, 80});
    AddImage(mark, "UI/shop/short_mark");
    mark->SetActive(false);
    slot->shortMark = mark->Ref();
    slot->priceText = AddText(Widget("price", buy, {0.5f, 0.5f}, {0, 0.5f}, {-20, 4}, {150, 100}), "", 64,
                              Color::White(), engine::ui::TextAnchor::MiddleLeft);
    slot->priceColor = Color::White();
    slot->priceShortColor = Color::FromRgb(0xb9c2b4);
    return slot;
}

void BuildItems(GameObject* panel, ShopPopupController& shop) {
    GameObject* items = StretchedWidget("itemShop", panel);
    // The page has an animator apart from the popup root's, so it can play its own clips. Unscaled
    // time keeps them running while the game is frozen.
    auto* anim = items->AddComponent<engine::Animator>("ui_shop_items");
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto* manager = items->AddComponent<ItemShopPopupController>();
    manager->useAnimation = true;
    manager->myAnim = anim;
    shop.itemShop = manager;
    // Ids 0 and 1 land at x -300 and 300. Cards are 560 wide, so 40 remains between them and the
    // outer edges lie at 580, inside the panel's half width of 820.
    for (int id = 0; id < kItemKinds; ++id)
        manager->items.emplace_back(BuildSlot(items, *manager, id, (id - 0.5f) * 600));
    manager->itemDescription = AddText(Widget("itemDescription", items, {0.5f, 0.5f}, {0, -392}, {1440, 100}),
                                       "", 40, kInk, engine::ui::TextAnchor::MiddleCenter, false);
    manager->itemDescription->wrap = true;
    // Switched off last, once the page is complete; the popup controller holds it as itemShop.
    items->SetActive(false);
}

}  // namespace

ShopPopupController* BuildShopPopup(GameObject* canvas, bool inBattle) {
    PopupFrame f = MakePopupFrame("shop", canvas, kPanel, "UI/shop/panel");
    auto* shop = f.root->AddComponent<ShopPopupController>();
    shop->useAnimation = true;
    shop->myAnim = f.root->GetComponent<engine::Animator>();
    shop->reloadItemList = inBattle;
    BuildHeader(f.panel, *shop);
    BuildItems(f.panel, *shop);
    GameObject* close =
        MakeRoundButton("ButtonClose", f.panel, {735, 405}, 140, RoundStyle::Red, "UI/board/icon_cross");
    // Only the battle shop gets its closing action here. Elsewhere the button has no listener yet,
    // and the caller can fetch it with ShopCloseButton to add one.
    if (inBattle) {
        close->GetComponent<engine::ui::Button>()->onClick.AddListener([shop] { shop->Hide(); }, shop);
    }
    return shop;
}

GameObject* ShopCloseButton(ShopPopupController& shop) {
    // Looks the button up by path from the popup's root, so it depends on the names "panel" from
    // MakePopupFrame and "ButtonClose" from BuildShopPopup. Renaming either breaks the lookup.
    return shop.go().Find("panel/ButtonClose");
}

}  // namespace content
