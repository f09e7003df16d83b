#pragma once
#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Text;
}

namespace WorldMap {

// The gem counter: shows the balance every frame and opens the shop, where gems are spent.
class ButtonGemController : public engine::ComponentT<ButtonGemController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonGemController);

    engine::Ref<engine::ui::Text> gem;

    void OnClick() override;
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace WorldMap
