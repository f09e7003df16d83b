/*
 * Opens and closes the shop around a stopped clock. Show() notes the time scale, raises the popup
 * and its item panel, then sets the scale to 0; Hide() closes both and restores it. Update() keeps
 * the gem balance current while the player buys.
 */
#include "screens/gameplay/shop/ShopPopupController.h"

#include <string>

#include "battle/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/UserData.h"
#include "screens/gameplay/shop/ItemShopPopupController.h"

void ShopPopupController::RemapReferences(engine::RefRemapper& remap) {
    BasePopup::RemapReferences(remap);
    remap(itemShop);
    remap(gemText);
    remap(description);
    remap(itemBtn);
    remap(itemText);
}

void ShopPopupController::Show() {
    // Callers open the shop directly; a second opening must not take the frozen scale for the
    // one to give back.
    if (!isShow) timeScaleBefore_ = engine::Time::timeScale;
    BasePopup::Show();
    OpenItemShop();
    // Opened at a scale of 2, the shop keeps 2, stops time here, and Hide() puts 2 back.
    engine::Time::timeScale = 0;
}

void ShopPopupController::Hide() {
    // Taken before the base class hides, because the restore below depends on whether the shop was
    // open on entry; otherwise a stray Hide() would write back an old scale.
    const bool wasShown = isShow;
    BasePopup::Hide();
    if (ItemShopPopupController* panel = itemShop.Get()) panel->Hide();
    // A shop opened over the defeat board gives the frozen field back frozen.
    if (wasShown) engine::Time::timeScale = timeScaleBefore_;
    if (reloadItemList) Gameplay::BattleEvents::Get().itemsChanged.Invoke();
}

void ShopPopupController::OpenItemShop() {
    if (engine::ui::Text* label = itemText.Get()) {
        label->color = selected;
        label->fontSize = 96;
    }
    if (engine::ui::Button* tab = itemBtn.Get()) {
        if (auto* image = tab->go().GetComponent<engine::ui::Image>()) image->sprite = selectedSprite;
    }
    if (ItemShopPopupController* panel = itemShop.Get()) panel->Show();
    if (engine::ui::Text* d = description.Get()) d->text.clear();
}

void ShopPopupController::Update() {
    if (engine::ui::Text* t = gemText.Get()) {
        std::string balance = std::to_string(Data::UserData::Instance().Gem());
        // The text is assigned only when the balance differs from what it shows.
        if (t->text != balance) t->text = std::move(balance);
    }
}
