#pragma once
#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace WorldMap {

enum class ButtonItemState { Lock = 0, Unlock = 1, Done = 2 };

// One level of an upgrade track on the upgrade screen. A tap sends the level to the screen through
// the message bus. Each state has its own picture (padlock, price, check mark), so the state reads
// by shape and not by colour alone.
class ButtonItem : public engine::ComponentT<ButtonItem, BaseButton> {
public:
    CK_CLASS_NAME(ButtonItem);

    // Multiplies a locked level's picture.
    static constexpr engine::Color kLockTint{169 / 255.0f, 169 / 255.0f, 169 / 255.0f, 225 / 255.0f};

    std::string spriteLock;
    std::string spriteUnlock;
    std::string spriteDone;
    engine::Ref<engine::ui::Text> textCost;  // the price; its object holds the gem icon too

    // Fetches the button's own image and greys it until the screen says otherwise.
    void Awake() override;
    void Start() override;

    void Init(int id, int level, int cost, ButtonItemState state);
    // Queues an ItemUpgradeMessage with this level and the button's position.
    void OnClick() override;

    int Id() const { return id; }
    int Level() const { return level; }
    ButtonItemState State() const { return state; }
    // The sprite the screen's large picture shows for this level in a state.
    const std::string& SpriteFor(ButtonItemState s) const;

    void RemapReferences(engine::RefRemapper& remap) override;

private:
    int32_t id = 0;
    int32_t level = 0;
    ButtonItemState state = ButtonItemState::Lock;
    engine::Ref<engine::ui::Image> image;
};

}  // namespace WorldMap
