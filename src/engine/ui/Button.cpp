/*
 * Copies a button, picks its tint from its state, and drops clicks while it is not interactable or
 * not active.
 */
#include "engine/ui/Button.h"

#include "engine/RefRemapper.h"

namespace engine::ui {

// pressed_ is left out too, so a copy made while the original is held down starts released.
Button::Button(const Button& other)
    : ComponentT<Button>(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      pressedScale(other.pressedScale) {}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

void Button::RemapReferences(RefRemapper& remap) {
    remap(targetGraphic);
}

}  // namespace engine::ui
