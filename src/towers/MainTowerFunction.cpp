/*
 * Turns clicks on a menu button into calls on the shared TowerOption. The first click arms the
 * button and asks for the description, and a second click on the armed button asks for the switch.
 * OnEnable disarms it, so each activation starts the sequence over.
 */
#include "towers/MainTowerFunction.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "towers/TowerOption.h"

namespace Unit::Tower {

void MainTowerFunction::Awake() {
    if (engine::ui::Button* b = myButton.Get()) b->onClick.AddListener([this] { OnPressed(); }, this);
}

void MainTowerFunction::OnEnable() {
    isConfirm = false;
    SetIcon(OriginImage);
}

void MainTowerFunction::Activate() {
    if (go().activeSelf()) {
        OnEnable();  // already shown: the activation look all the same
    } else {
        go().SetActive(true);
    }
}

void MainTowerFunction::SetIcon(const std::string& sprite) {
    if (engine::ui::Image* i = icon.Get()) i->sprite = sprite;
}

void MainTowerFunction::OnPressed() {
    TowerOption* menu = TowerOption::instance.Get();
    if (!menu) return;
    // The button of the mode in force is never armed below, so its presses only ask for the
    // description.
    if (!isSelected && isConfirm) {
        menu->ChangeMainTowerFunction(id);
        return;
    }
    if (!isSelected) {
        isConfirm = true;
        SetIcon(confirmImage);
    }
    menu->OnSelectMainTowerFunction(id);
}

void MainTowerFunction::RemapReferences(engine::RefRemapper& remap) {
    remap(icon);
    remap(myButton);
}

}  // namespace Unit::Tower
