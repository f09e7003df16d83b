/*
 * Forwards the widget's click to the virtual OnClick, which derived controls override.
 */
#include "widgets/BaseButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void BaseButton::Awake() {
    if (auto* button = go().GetComponent<engine::ui::Button>()) {
        button->onClick.AddListener([this] { OnClick(); }, this);
    }
}
