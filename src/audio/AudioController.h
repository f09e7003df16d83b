#pragma once
#include "engine/Component.h"

// Sets the two mixer groups from the sound and music switches. It listens from the moment it is
// made, so the switches announced while the stored configuration is read already reach it; the
// levels it sets hold across scene loads.
class AudioController : public engine::ComponentT<AudioController> {
public:
    CK_CLASS_NAME(AudioController);

    static constexpr float kOnDb = 0.0f;
    static constexpr float kOffDb = -80.0f;

    void TurnOnAudioSE();
    void TurnOffAudioSE();
    void TurnOnAudioBGM();
    void TurnOffAudioBGM();

    void Awake() override;
};
