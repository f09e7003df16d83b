/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voice ids that stop matching once
 * their channel is reused. Play finds an idle channel, records the new id for it and returns that
 * id; Stop, SetGain and IsPlaying turn the id back into a channel through Channel. OpenSdlAudio
 * must succeed before a backend exists, and the backend must be destroyed before CloseSdlAudio,
 * because its destructor still calls the mixer.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Log.h"
#include "engine/SoundSynth.h"

namespace engine::sdl {
namespace {

// A voice id keeps its channel in the low 8 bits, so this can't go above 256.
constexpr int kChannels = 32;
bool gOpen = false;

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() : voiceOfChannel_(kChannels, 0) {}
    ~SdlAudioBackend() override {
        // Playback stops first, since the mixing thread reads from the chunks freed below. The
        // samples themselves belong to the clips and are not freed with them.
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_)
            Mix_FreeChunk(chunk);
    }

    uint32_t Play(const SoundClip& clip, std::string_view, float gain, bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return 0;
        // The volume is set on an idle channel before it plays: set after the start, the mixing
        // thread could play a first buffer at the channel's old volume (a muted clip heard).
        int channel = -1;
        for (int ch = 0; ch < kChannels && channel < 0; ++ch)
            if (Mix_Playing(ch) == 0) channel = ch;
        if (channel < 0) return 0;  // every channel busy: skip this one
        Mix_Volume(channel, ToVolume(gain));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) return 0;
        // A running number sits above the channel: the first sound, on channel 3, gets 1 × 256 + 3
        // = 259. Numbering from 1 keeps that first id apart from 0, which means no voice.
        uint32_t id = (next_++ << 8u) | static_cast<uint32_t>(channel);
        voiceOfChannel_[static_cast<size_t>(channel)] = id;
        return id;
    }
    void Stop(uint32_t voice) override {
        int ch = Channel(voice);
        if (ch >= 0) {
            Mix_HaltChannel(ch);
            voiceOfChannel_[static_cast<size_t>(ch)] = 0;
        }
    }
    void SetGain(uint32_t voice, float gain) override {
        int ch = Channel(voice);
        // A voice that has ended but whose channel was not reused still matches here. That changes
        // an idle channel's volume, which Play sets again before the next start.
        if (ch >= 0) Mix_Volume(ch, ToVolume(gain));
    }
    bool IsPlaying(uint32_t voice) override {
        int ch = Channel(voice);
        return ch >= 0 && Mix_Playing(ch) != 0;
    }
    void StopAll() override {
        Mix_HaltChannel(-1);
        std::fill(voiceOfChannel_.begin(), voiceOfChannel_.end(), 0);
    }

private:
    static int ToVolume(float gain) {
        // Gain outside 0 to 1 is clamped; 0.5 gives 64 of the mixer's 128.
        return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    int Channel(uint32_t voice) const {
        if (voice == 0) return -1;
        int ch = static_cast<int>(voice & 0xffu);
        // The id must equal the one last recorded for the channel, so a caller holding an old
        // voice can't stop or change the sound that took its place.
        return ch < kChannels && voiceOfChannel_[static_cast<size_t>(ch)] == voice ? ch : -1;
    }
    Mix_Chunk* ChunkFor(const SoundClip& clip) {
        if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
        if (clip.samples.empty()) return nullptr;
        // The bank keeps the samples for the whole run, so the chunk can point at them.
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip.samples.data()));
        Mix_Chunk* chunk =
            Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip.samples.size() * sizeof(int16_t)));
        if (!chunk) Log::Errorf("cannot prepare a sound: {}", Mix_GetError());
        // A failed chunk is stored as null too, so the error is logged once per clip. The key is
        // the clip's address, which must therefore stay the same while the backend lives.
        chunks_[&clip] = chunk;
        return chunk;
    }

    std::map<const SoundClip*, Mix_Chunk*> chunks_;
    std::vector<uint32_t> voiceOfChannel_;
    uint32_t next_ = 1;
};

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(SoundSynth::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio() {
    if (!OpenDevice()) {
        Log::Infof("no sound device ({}); going on silently", Mix_GetError());
        // The variable overrides the driver choice for the rest of the process, so the second
        // OpenDevice no longer looks for real hardware.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!OpenDevice()) return nullptr;
    }
    gOpen = true;
    // Play indexes channels up to kChannels - 1, more than the mixer allocates by default.
    Mix_AllocateChannels(kChannels);
    return std::make_unique<SdlAudioBackend>();
}

void CloseSdlAudio() {
    if (!gOpen) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

}  // namespace engine::sdl
