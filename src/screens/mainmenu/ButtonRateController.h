#pragma once
#include "widgets/BaseButton.h"

namespace MainMenu {

// Opens the game's store page, unless the curtain is closing for a change of scene.
class ButtonRateController : public engine::ComponentT<ButtonRateController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonRateController);
    void OnClick() override;
};

}  // namespace MainMenu
