#pragma once
#include "widgets/BaseButton.h"

namespace Gameplay::UI::Option {

// The pause popup's way out: asks first, through the quit popup.
class ButtonHomeController : public engine::ComponentT<ButtonHomeController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonHomeController);

    void OnClick() override;
};

}  // namespace Gameplay::UI::Option
