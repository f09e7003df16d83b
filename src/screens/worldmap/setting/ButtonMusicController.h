#pragma once
#include "widgets/ToggleButton.h"

// The music switch: shows and sets Config's music switch, which mutes the music group and stores
// the choice.
class ButtonMusicController : public engine::ComponentT<ButtonMusicController, ToggleButton> {
public:
    CK_CLASS_NAME(ButtonMusicController);

    void GetStatus() override;
    void SetStatus() override;
    void OnClick() override;
};
