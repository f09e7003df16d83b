/*
 * Declares the shop's back button, a BaseButton that changes only what a click does.
 */
#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap::Shop {

// Closes the shop.
class ButtonBackController : public engine::ComponentT<ButtonBackController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonBackController);
    void OnClick() override;
};

}  // namespace WorldMap::Shop
