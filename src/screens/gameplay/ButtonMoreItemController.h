#pragma once
#include "widgets/BaseButton.h"

namespace Gameplay {

// The battle interface's button that opens and closes the item bar.
class ButtonMoreItemController : public engine::ComponentT<ButtonMoreItemController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonMoreItemController);
    void OnClick() override;
};

}  // namespace Gameplay
