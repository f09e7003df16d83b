#pragma once
#include "engine/Component.h"

// Base of every control that reacts to a tap. When created it binds OnClick to the button widget
// on its own object (add the engine::ui::Button first), so copies made from a template bind
// their own listener.
class BaseButton : public engine::ComponentT<BaseButton> {
public:
    CK_CLASS_NAME(BaseButton);

    virtual void OnClick() {}

    void Awake() override;
};
