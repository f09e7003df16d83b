/*
 * Checks the button every frame and writes the sprite only when it differs; an empty name leaves
 * the current image in place.
 */
#include "widgets/ButtonFrame.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ButtonFrame::Update() {
    auto* button = go().GetComponent<engine::ui::Button>();
    auto* image = go().GetComponent<engine::ui::Image>();
    if (!button || !image) return;
    const std::string& want = button->IsPressed() ? pressedSprite : normalSprite;
    if (!want.empty() && image->sprite != want) image->sprite = want;
}
