/*
 * Lays the item controls out on two canvases, one sorted below the HUD for the cover and one above
 * it for the bag button and the bar. The cover is built first because each slot keeps a reference
 * to it. The finished slots go into the bar's controller, which is then handed to the HUD manager
 * as `moreItem`. Cover and bar both start inactive.
 */
#include "content/ItemBarBuilder.h"

#include <string>

#include "content/ItemTemplates.h"
#include "content/WidgetKit.h"
#include "effects/BaseItem.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Constant.h"
#include "screens/gameplay/ButtonMoreItemController.h"
#include "screens/gameplay/ItemButton.h"
#include "screens/gameplay/MoreItemPopupController.h"
#include "screens/gameplay/UIManager.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "widgets/ButtonFrame.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

constexpr float kMargin = 24;
constexpr float kRound = 150;  // the bar's button
constexpr float kSlot = 170;   // one item button
constexpr float kGap = 18;
// Under the HUD, so a touch on any other control is not a touch on the field.
constexpr int kCoverOrder = -1;
// Over the HUD, under the tower menu and the popups.
constexpr int kItemBarOrder = 1;

GameObject* Canvas(const char* name, int order) {
    GameObject* canvas = engine::World::Get().CreateObject(name);
    canvas->AddComponent<engine::ui::Canvas>()->sortingOrder = order;
    canvas->AddComponent<engine::ui::RectTransform>();
    return canvas;
}

// The tag is the constant ItemButton itself declares, so both sides agree on how the cover is
// recognised. The hint text is taken out of raycasts so that the words do not catch a touch meant
// for the field.
GameObject* BuildCover() {
    GameObject* cover = StretchedWidget("cover", Canvas("CoverCanvas", kCoverOrder));
    cover->tag = Gameplay::ItemButton::kCoverTag;
    AddImage(cover, "", true)->color = Color(0.06f, 0.12f, 0.24f, 0.22f);
    GameObject* hintBox = Widget("hint", cover, {0.5f, 1}, {0, -290}, {1000, 86});
    AddImage(hintBox, "UI/hud_badge")->color = Color(1, 1, 1, 0.9f);
    auto* hint = AddText(hintBox, "Touch the field, slide, lift to drop", 42, Color::FromRgb(0xfff4c8));
    hint->raycastTarget = false;
    cover->SetActive(false);
    return cover;
}

Gameplay::ItemButton* BuildSlot(GameObject* bar, int i, GameObject* cover, ShopPopupController* shop) {
    const std::string name = "itemBtn" + std::to_string(i);
    // Slots are placed by their centres, a gap and half a slot in from the bar's left edge: slot 0
    // sits at 18 + 85 = 103, slot 1 at 103 + 188 = 291.
    GameObject* b =
        Widget(name.c_str(), bar, {0, 0.5f}, {kGap + kSlot / 2 + i * (kSlot + kGap), 0}, {kSlot, kSlot});
    auto* image = AddImage(b, "UI/items/button_locked", true);
    b->AddComponent<engine::ui::Button>();
    GameObject* box = Widget("textBox", b, {0.5f, 0}, {0, 4}, {110, 48});
    AddImage(box, "UI/hud_badge");
    auto* count = AddText(box, "0", 36, Color::FromRgb(0xffffff));
    count->raycastTarget = false;
    auto* button = b->AddComponent<Gameplay::ItemButton>();
    button->cover = cover->Ref();
    button->textBox = box->Ref();
    button->quantity = count;
    button->myImage = image;
    button->lockImage = "UI/items/button_locked";
    button->shopPopup = shop;
    // Just ids 0 and 1 have an item template. The other slots, and one whose template is null,
    // leave `myItem` unset and keep the locked picture given above.
    if (i < 2) {
        if (GameObject* t = engine::Templates::Get(Constant::PrefabPath::Item(i)))
            button->myItem = t->GetComponent<Unit::Item::BaseItem>();
    }
    return button;
}

}  // namespace

void BuildItemBar(Gameplay::UIManager& hud, ShopPopupController* shop) {
    GameObject* cover = BuildCover();
    GameObject* canvas = Canvas("ItemCanvas", kItemBarOrder);

    // The button's centre lands at 24 + 75 = 99 across and 24 + 40 + 75 = 139 up. The bar below
    // uses the same height with its pivot at its left middle, so the two line up.
    GameObject* open = Widget("buttonMoreItem", canvas, {0, 0}, {0.5f, 0.5f},
                              {kMargin + kRound / 2, kMargin + 40 + kRound / 2}, {kRound, kRound});
    AddImage(open, "UI/button_round_normal", true);
    open->AddComponent<engine::ui::Button>();
    auto* frame = open->AddComponent<ButtonFrame>();
    frame->normalSprite = "UI/button_round_normal";
    frame->pressedSprite = "UI/button_round_pressed";
    AddImage(Widget("icon", open, {0.5f, 0.5f}, {0, 4}, {96, 96}), "UI/items/icon_bag");
    open->AddComponent<Gameplay::ButtonMoreItemController>();

    // Five slots give 18 + 5 × 188 = 958, which leaves the same gap after the last slot as before
    // the first.
    constexpr int kSlots = Gameplay::MoreItemPopupController::kSlots;
    const float width = kGap + kSlots * (kSlot + kGap);
    GameObject* bar = Widget("moreItem", canvas, {0, 0}, {0, 0.5f},
                             {kMargin + kRound + 20, kMargin + 40 + kRound / 2}, {width, kSlot + 30});
    AddImage(bar, "UI/hud_panel", true);
    auto* popup = bar->AddComponent<Gameplay::MoreItemPopupController>();
    for (int i = 0; i < kSlots; ++i)
        popup->itemBtn[static_cast<size_t>(i)] = BuildSlot(bar, i, cover, shop);
    bar->SetActive(false);
    hud.moreItem = popup;
}

}  // namespace content
