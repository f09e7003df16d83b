#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap {

// Opens the upgrade screen.
class ButtonUpgradeController : public engine::ComponentT<ButtonUpgradeController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonUpgradeController);
    void OnClick() override;
};

}  // namespace WorldMap
