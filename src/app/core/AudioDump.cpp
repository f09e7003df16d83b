/*
 * Gives the state dump a function that reads the mixer levels and the current scene's music at the
 * moment it is called.
 */
#include "app/core/AudioDump.h"

#include <nlohmann/json.hpp>

#include "app/core/StateDump.h"
#include "audio/BGMController.h"
#include "engine/Audio.h"

namespace app {
namespace {

nlohmann::ordered_json Audio() {
    nlohmann::ordered_json j;
    j["effectsDb"] = engine::AudioMixer::GroupDb(engine::MixerGroup::SoundEffects);
    j["musicDb"] = engine::AudioMixer::GroupDb(engine::MixerGroup::Music);
    // Set to null first so both keys exist even without music; a source that is not playing still
    // reports its volume.
    j["musicPlaying"] = nullptr;
    j["musicVolume"] = nullptr;
    if (BGMController* music = BGMController::Current()) {
        if (engine::AudioSource* s = music->Source()) {
            if (s->isPlaying()) j["musicPlaying"] = s->clip;
            j["musicVolume"] = s->volume;
        }
    }
    return j;
}

}  // namespace

void RegisterAudioDump() {
    StateDump::Register("audio", Audio);
}

}  // namespace app
