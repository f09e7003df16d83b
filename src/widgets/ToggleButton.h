#pragma once
#include <string>

#include "engine/Handle.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Image;
}

// An on/off switch. A derived switch loads `isOn` from its setting in GetStatus() and stores it in
// SetStatus(); the button's own image shows spriteOn or spriteOff.
class ToggleButton : public engine::ComponentT<ToggleButton, BaseButton> {
public:
    CK_CLASS_NAME(ToggleButton);

    std::string spriteOn;
    std::string spriteOff;

    void OnClick() override;
    void Start() override;
    virtual void GetStatus() {}
    virtual void SetStatus() {}

    bool IsOn() const { return isOn; }

protected:
    bool isOn = false;

private:
    void ShowSprite();
    engine::Ref<engine::ui::Image> image;
};
