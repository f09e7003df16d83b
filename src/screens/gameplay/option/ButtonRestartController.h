#pragma once
#include "widgets/BaseButton.h"

namespace Gameplay::UI::Option {

// The pause popup's restart: asks first, through the restart popup.
class ButtonRestartController : public engine::ComponentT<ButtonRestartController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonRestartController);

    void OnClick() override;
};

}  // namespace Gameplay::UI::Option
