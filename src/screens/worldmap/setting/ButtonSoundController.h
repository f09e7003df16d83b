#pragma once
#include "widgets/ToggleButton.h"

// The sound-effects switch: shows and sets Config's sound switch, which mutes the effects group
// and stores the choice.
class ButtonSoundController : public engine::ComponentT<ButtonSoundController, ToggleButton> {
public:
    CK_CLASS_NAME(ButtonSoundController);

    void GetStatus() override;
    void SetStatus() override;
    void OnClick() override;
};
