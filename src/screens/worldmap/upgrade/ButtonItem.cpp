#include "screens/worldmap/upgrade/ButtonItem.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ItemUpgradeMessage.h"
#include "foundation/MessagingSystem.h"

namespace WorldMap {

void ButtonItem::Awake() {
    // The click is bound when the button starts, not here as other buttons do.
    image = go().GetComponent<engine::ui::Image>();
    if (engine::ui::Image* img = image.Get()) img->color = kLockTint;
}

void ButtonItem::Start() {
    if (auto* button = go().GetComponent<engine::ui::Button>()) {
        button->onClick.AddListener([this] { OnClick(); }, this);
    }
}

void ButtonItem::Init(int newId, int newLevel, int cost, ButtonItemState newState) {
    id = newId;
    level = newLevel;
    state = newState;
    engine::ui::Text* price = textCost.Get();
    if (price) price->text = std::to_string(cost);
    engine::ui::Image* img = image.Get();
    // A reset can take a level back to locked, so every state sets its whole look.
    if (price) price->go().SetActive(newState != ButtonItemState::Done);
    if (!img) return;
    img->sprite = SpriteFor(newState);
    img->color = newState == ButtonItemState::Lock ? kLockTint : engine::Color::White();
    if (newState == ButtonItemState::Done) img->SetNativeSize();
}

const std::string& ButtonItem::SpriteFor(ButtonItemState s) const {
    switch (s) {
        case ButtonItemState::Unlock:
            return spriteUnlock;
        case ButtonItemState::Done:
            return spriteDone;
        default:
            return spriteLock;
    }
}

void ButtonItem::OnClick() {
    engine::Vec3 position = go().Position();
    // Interface objects are placed by their rectangle: their position is the screen point of
    // their pivot, which the screen's selection marker is put back on.
    if (const auto* rt = go().GetComponent<engine::ui::RectTransform>()) {
        const engine::Vec2 p = rt->GetScreenPosition();
        position = {p.x, p.y, 0};
    }
    MessagingSystem::Instance()->QueueMessage(std::make_unique<ItemUpgradeMessage>(id, level, position));
}

void ButtonItem::RemapReferences(engine::RefRemapper& remap) {
    remap(textCost);
}

}  // namespace WorldMap
