/*
 * Declares the encyclopedia's back button, a BaseButton that adds only its own click handling.
 */
#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap::Encyclopedia {

// Closes the encyclopedia.
class ButtonBackController : public engine::ComponentT<ButtonBackController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonBackController);
    void OnClick() override;
};

}  // namespace WorldMap::Encyclopedia
