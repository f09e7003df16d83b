#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap {

// Opens and closes the settings popup.
class ButtonSettingController : public engine::ComponentT<ButtonSettingController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonSettingController);
    void OnClick() override;
};

}  // namespace WorldMap
