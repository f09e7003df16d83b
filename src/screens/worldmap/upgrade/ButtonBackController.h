#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap::Upgrade {

// Closes the upgrade screen.
class ButtonBackController : public engine::ComponentT<ButtonBackController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonBackController);
    void OnClick() override;
};

}  // namespace WorldMap::Upgrade
