#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap::Setting {

// Leaves the world map for the main menu; the music fades as the curtain closes.
class ButtonHomeController : public engine::ComponentT<ButtonHomeController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonHomeController);
    void OnClick() override;
};

}  // namespace WorldMap::Setting
