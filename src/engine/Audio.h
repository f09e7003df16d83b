#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SoundBank;
struct SoundClip;

// The two mixer groups the game exposes, with levels in decibels (−80 dB is silent).
enum class MixerGroup { SoundEffects, Music };

class AudioMixer {
public:
    static constexpr float kSilentDb = -80.0f;
    // Exposed parameter names: "audioSE" and "audioBGM".
    static bool SetFloat(std::string_view name, float db);
    static bool GetFloat(std::string_view name, float& db);
    static float GroupDb(MixerGroup g);
    static float GroupGain(MixerGroup g);  // linear 0…1
    // --nosound / --nomusic: the group stays silent whatever its level.
    static void ForceMute(MixerGroup g, bool mute);
    static void Reset();
};

// Plays clips somewhere: the SDL mixer in a window, or nowhere (headless) while still tracking
// what plays and for how long.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip` on a voice; returns the voice id (0: could not play).
    virtual uint32_t Play(const SoundClip& clip, std::string_view name, float gain, bool loop) = 0;
    virtual void Stop(uint32_t voice) = 0;
    virtual void SetGain(uint32_t voice, float gain) = 0;
    virtual bool IsPlaying(uint32_t voice) = 0;
    virtual void StopAll() = 0;
    // False for a backend that only tracks what plays: it is given the clip's length alone, so no
    // music loop is synthesised for it.
    virtual bool NeedsSamples() const { return true; }
};

class SilentAudioBackend : public AudioBackend {
public:
    uint32_t Play(const SoundClip& clip, std::string_view name, float gain, bool loop) override;
    void Stop(uint32_t voice) override;
    void SetGain(uint32_t, float) override {}
    bool IsPlaying(uint32_t voice) override;
    void StopAll() override { voices_.clear(); }
    bool NeedsSamples() const override { return false; }

    SilentAudioBackend();

    struct Voice {
        uint32_t id;
        std::string_view name;  // interned: lives for the run
        double started;         // real time
        double seconds;
        bool loop;
    };
    const std::vector<Voice>& Voices() const { return voices_; }
    // The clips started lately, oldest first, by name, for tests (the oldest half is dropped when
    // the list is full, so a long headless run neither grows nor allocates).
    const std::vector<std::string_view>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }

private:
    std::vector<Voice> voices_;
    std::vector<std::string_view> history_;
    uint32_t next_ = 1;
};

class Audio {
public:
    static SoundBank& Bank();
    static AudioBackend& Backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The silent backend when one is in use (headless, tests), else null.
    static SilentAudioBackend* Silent();
};

// A sound source on an object: one clip at a time, routed to a mixer group.
class AudioSource : public ComponentT<AudioSource> {
public:
    CK_CLASS_NAME(AudioSource);
    std::string clip;  // sound name, e.g. "ui_click"
    MixerGroup group = MixerGroup::SoundEffects;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    AudioSource() = default;
    AudioSource(const AudioSource& o);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void Play();
    void Stop();
    bool isPlaying() const;
    // Plays a clip once on a fresh voice, leaving the current one alone.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    void SetVolume(float v);

private:
    float Gain() const;
    uint32_t voice_ = 0;
    float appliedGain_ = -1;
};

}  // namespace engine
