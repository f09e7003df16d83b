#pragma once
#include "engine/Component.h"
#include "engine/MethodTable.h"

namespace MainMenu {

// The look of the start button's "click" clip: the button squashes down, springs past its size
// and settles, over the clip's length on real time. Called by the clip's "Squash" event.
class ClickBounce : public engine::ComponentT<ClickBounce> {
    CK_METHODS(ClickBounce, Component, CK_METHOD(ClickBounce, Squash))
public:
    CK_CLASS_NAME(ClickBounce);

    float squash = 0.84f;    // smallest scale, a quarter of the way in
    float overshoot = 1.1f;  // largest scale, two thirds of the way in

    void Squash();
    // The scale at a point of the bounce (0 … 1), for the look and its test.
    float ScaleAt(float t) const;
};

}  // namespace MainMenu
