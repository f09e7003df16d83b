/*
 * Loads the state before the first sprite is shown; each click then flips it, stores it and shows
 * the matching sprite.
 */
#include "widgets/ToggleButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

void ToggleButton::Start() {
    image = go().GetComponent<engine::ui::Image>();
    GetStatus();
    ShowSprite();
}

void ToggleButton::OnClick() {
    BaseButton::OnClick();
    isOn = !isOn;
    SetStatus();
    ShowSprite();
}

void ToggleButton::ShowSprite() {
    if (engine::ui::Image* img = image.Get()) img->sprite = isOn ? spriteOn : spriteOff;
}
