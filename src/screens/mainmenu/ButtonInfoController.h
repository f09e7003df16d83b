/*
 * Declares the menu button whose tap, handled in OnClick(), leads to the credits popup.
 */
#pragma once
#include "widgets/BaseButton.h"

namespace MainMenu {

// Opens the credits.
class ButtonInfoController : public engine::ComponentT<ButtonInfoController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonInfoController);
    void OnClick() override;
};

}  // namespace MainMenu
