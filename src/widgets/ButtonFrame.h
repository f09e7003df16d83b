#pragma once
#include <string>

#include "engine/Component.h"

// Swaps the button's image between its normal and pressed frames while the pointer holds it, so
// a button visibly presses down (on top of the widget's own shrink).
class ButtonFrame : public engine::ComponentT<ButtonFrame> {
public:
    CK_CLASS_NAME(ButtonFrame);

    std::string normalSprite;
    std::string pressedSprite;

    void Update() override;
};
