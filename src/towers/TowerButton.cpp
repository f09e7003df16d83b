/*
 * Drives one menu button through two presses: the first selects its action, the second carries it
 * out through the shared TowerOption menu. Awake hooks the press up, and OnPressed turns away a
 * locked or unaffordable button before it looks at the selection. Update polls the gold, but the
 * pictures are swapped only when affordability changes. The menu also writes to the button,
 * clearing isConfirm and restoring its picture when another choice is selected.
 */
#include "towers/TowerButton.h"

#include <vector>

#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Unit::Tower {

void TowerButton::Awake() {
    if (engine::ui::Button* b = myButton.Get()) b->onClick.AddListener([this] { OnPressed(); }, this);
}

void TowerButton::OnEnable() {
    isConfirm = false;
    engine::GameObject* tag = costBoard.Get();
    if (isLock) {
        SetIcon(lockImage);
        if (tag) tag->SetActive(false);
        return;
    }
    // Starts from the affordable look because CheckGold acts only on a change; the next check
    // greys the button if the gold is short.
    notEnough = false;
    SetIcon(OriginImage);
    LookPoor(false);
    if (tag) tag->SetActive(true);
}

void TowerButton::Update() {
    CheckGold();
}

void TowerButton::CheckGold() {
    // The sale is always possible, and a locked button keeps its padlock.
    if (myAction == ButtonAction::SELL || isLock) return;
    // Gold equal to the price is enough: with a price of 100, 100 gold buys and 99 does not.
    const bool poor = Data::GameData::Instance().Gold() < iCost;
    if (poor == notEnough) return;
    notEnough = poor;
    if (poor) {
        SetIcon(notEnoughImage);
    } else {
        ShowRestingImage();
    }
    LookPoor(poor);
}

// Lets a selected button get its check mark back when the gold recovers, instead of looking
// unselected.
void TowerButton::ShowRestingImage() {
    if (!isConfirm) {
        SetIcon(OriginImage);
        return;
    }
    const TowerOption* menu = TowerOption::instance.Get();
    SetIcon(menu && menu->isMainAction ? mainConfirmImage : confirmImage);
}

void TowerButton::SetCost(int price) {
    iCost = price;
    if (engine::ui::Text* t = cost.Get()) t->text = std::to_string(price);
    if (isActiveAndEnabled()) CheckGold();
}

void TowerButton::SetIcon(const std::string& sprite) {
    if (engine::ui::Image* i = icon.Get()) i->sprite = sprite;
}

void TowerButton::LookPoor(bool poor) {
    if (engine::ui::Text* t = cost.Get()) t->color = poor ? poorCostColor : costColor;
    engine::GameObject* tag = costBoard.Get();
    if (!tag) return;
    std::vector<engine::ui::Image*> images;
    tag->GetComponentsInChildren(images, true);
    for (engine::ui::Image* i : images)
        i->color = poor ? poorTagTint : engine::Color::White();
}

void TowerButton::OnPressed() {
    TowerOption* menu = TowerOption::instance.Get();
    if (!menu) return;
    if (isLock) {
        menu->ShowLockNotification();
        return;
    }
    // Tested on the second press too, so gold spent since the selection still blocks the action.
    if (notEnough) {
        menu->ShowNotEnoughGoldNotification();
        return;
    }
    const bool main = menu->isMainAction;
    if (!isConfirm) {
        SetIcon(main ? mainConfirmImage : confirmImage);
        isConfirm = true;
        if (main) {
            menu->SelectMainAction(myAction);
        } else {
            menu->SelectAction(myAction);
        }
        return;
    }
    if (main) {
        menu->MakeMainAction(myAction);
    } else {
        menu->MakeAction(myAction);
    }
    isConfirm = false;
}

void TowerButton::RemapReferences(engine::RefRemapper& remap) {
    remap(icon);
    remap(cost);
    remap(myButton);
    remap(costBoard);
}

}  // namespace Unit::Tower
