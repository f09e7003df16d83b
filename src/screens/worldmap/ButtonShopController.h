/*
 * Declares the map's shop button, a BaseButton that changes only what a click does.
 */
#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap {

// Opens the shop.
class ButtonShopController : public engine::ComponentT<ButtonShopController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonShopController);
    void OnClick() override;
};

}  // namespace WorldMap
