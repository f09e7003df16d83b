/*
 * Declares the credits' back button, a BaseButton that changes only what a click does.
 */
#pragma once
#include "widgets/BaseButton.h"

namespace MainMenu::Credit {

// Closes the credits.
class ButtonBackController : public engine::ComponentT<ButtonBackController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonBackController);
    void OnClick() override;
};

}  // namespace MainMenu::Credit
