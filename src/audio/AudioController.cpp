/*
 * Turns four switch events into levels on two independent mixer groups. Each level is absolute, so
 * repeating a switch changes nothing.
 */
#include "audio/AudioController.h"

#include "engine/Audio.h"
#include "foundation/ApplicationEvent.h"

// The lambdas capture this, so it is also passed as the owner: the listeners go when the component
// does.
void AudioController::Awake() {
    using Bundle = ApplicationEvent::ConfigEvent;
    Bundle::TurnOnSound.AddListener([this] { TurnOnAudioSE(); }, this);
    Bundle::TurnOffSound.AddListener([this] { TurnOffAudioSE(); }, this);
    Bundle::TurnOnMusic.AddListener([this] { TurnOnAudioBGM(); }, this);
    Bundle::TurnOffMusic.AddListener([this] { TurnOffAudioBGM(); }, this);
}

void AudioController::TurnOnAudioSE() {
    // 0 dB leaves the group's level unchanged.
    engine::AudioMixer::SetFloat("audioSE", kOnDb);
}
void AudioController::TurnOffAudioSE() {
    engine::AudioMixer::SetFloat("audioSE", kOffDb);
}
void AudioController::TurnOnAudioBGM() {
    engine::AudioMixer::SetFloat("audioBGM", kOnDb);
}
void AudioController::TurnOffAudioBGM() {
    engine::AudioMixer::SetFloat("audioBGM", kOffDb);
}
