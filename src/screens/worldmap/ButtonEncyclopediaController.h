/*
 * Declares the map's encyclopedia button, which adds its own click on top of BaseButton's.
 */
#pragma once
#include "widgets/BaseButton.h"

namespace WorldMap {

// Opens the encyclopedia.
class ButtonEncyclopediaController : public engine::ComponentT<ButtonEncyclopediaController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonEncyclopediaController);
    void OnClick() override;
};

}  // namespace WorldMap
