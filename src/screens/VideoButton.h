#pragma once
#include "widgets/BaseButton.h"

// The rewarded-video button: shown only while the ads manager has a video to play.
class VideoButton : public engine::ComponentT<VideoButton, BaseButton> {
public:
    CK_CLASS_NAME(VideoButton);

    void Start() override;
    // Shows the button while a video is available and hides it otherwise.
    void Check();
    void OnClick() override;
};
