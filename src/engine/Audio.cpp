/*
 * Plays named sounds through a replaceable backend, scaled by the level of a mixer group. A source
 * looks its clip up in the bank, hands it to the backend with a gain and keeps the voice id it
 * gets back; Update then sends a new gain whenever the mixer or the source's own settings have
 * changed it. The mixer levels, the bank and the backend are shared by all sources and made on
 * first use.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/Log.h"
#include "engine/SoundBank.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Mutes are stored beside the levels, so lifting a forced mute brings the old level back. A level
// of 0 dB is full gain.
struct MixerState {
    float seDb = 0;
    float bgmDb = 0;
    bool seMuted = false;
    bool bgmMuted = false;
};
MixerState& Mixer() {
    static MixerState m;
    return m;
}

// Begins with the silent backend, so sources can play before SetBackend is called.
struct AudioState {
    SoundBank bank;
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudioBackend>();
};
AudioState& State() {
    static AudioState s;
    return s;
}

}  // namespace

bool AudioMixer::SetFloat(std::string_view name, float db) {
    // Out-of-range levels are pulled in, not refused: 35 is stored as 20 and −100 as −80.
    db = std::clamp(db, kSilentDb, 20.0f);
    if (name == "audioSE") {
        Mixer().seDb = db;
    } else if (name == "audioBGM") {
        Mixer().bgmDb = db;
    } else {
        return false;
    }
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) {
    if (name == "audioSE") {
        db = Mixer().seDb;
    } else if (name == "audioBGM") {
        db = Mixer().bgmDb;
    } else {
        return false;
    }
    return true;
}

float AudioMixer::GroupDb(MixerGroup g) {
    return g == MixerGroup::Music ? Mixer().bgmDb : Mixer().seDb;
}

void AudioMixer::ForceMute(MixerGroup g, bool mute) {
    (g == MixerGroup::Music ? Mixer().bgmMuted : Mixer().seMuted) = mute;
}

float AudioMixer::GroupGain(MixerGroup g) {
    if (g == MixerGroup::Music ? Mixer().bgmMuted : Mixer().seMuted) return 0.0f;
    float db = GroupDb(g);
    // The formula would still give 0.0001 at −80 dB, so the floor is turned into true silence
    // here.
    if (db <= kSilentDb) return 0.0f;
    // Every 20 dB is a factor of ten in amplitude: −20 dB gives 0.1 and 0 dB gives 1. Levels above
    // 0 dB are capped at 1.
    return std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

// Clears the forced mutes as well as the levels.
void AudioMixer::Reset() {
    Mixer() = {};
}

namespace {
constexpr size_t kHistoryCapacity = 1024;
// Room reserved up front, not a limit: more voices than this still play, at the cost of an
// allocation.
constexpr size_t kVoiceCapacity = 128;

// Clip names seen by the silent backend; a name is stored the first time only.
std::string_view Intern(std::string_view name) {
    // Set nodes stay where they are as others are added, so the returned views remain valid. The
    // transparent comparison finds a name without building a string.
    static std::set<std::string, std::less<>> names;
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    return *it;
}
}  // namespace

SilentAudioBackend::SilentAudioBackend() {
    voices_.reserve(kVoiceCapacity);
    history_.reserve(kHistoryCapacity);
}

// Ids start at 1 because 0 means that nothing plays. The gain is ignored.
uint32_t SilentAudioBackend::Play(const SoundClip& clip, std::string_view name, float, bool loop) {
    uint32_t id = next_++;
    // Drop voices that have ended so the list stays short.
    std::erase_if(voices_,
                  [](const Voice& v) { return !v.loop && Time::unscaledTime >= v.started + v.seconds; });
    const std::string_view stored = Intern(name);
    voices_.push_back({id, stored, Time::unscaledTime, clip.seconds, loop});
    if (history_.size() == kHistoryCapacity)
        history_.erase(history_.begin(), history_.begin() + kHistoryCapacity / 2);
    history_.push_back(stored);
    return id;
}

void SilentAudioBackend::Stop(uint32_t voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

// An ended voice stays listed until the next Play, so being in the list is not enough and the
// clock decides.
bool SilentAudioBackend::IsPlaying(uint32_t voice) {
    for (const Voice& v : voices_) {
        if (v.id == voice) return v.loop || Time::unscaledTime < v.started + v.seconds;
    }
    return false;
}

SoundBank& Audio::Bank() {
    return State().bank;
}
AudioBackend& Audio::Backend() {
    return *State().backend;
}
void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is silenced while it still exists; a null argument then selects the silent
    // one, so Backend always has an object to return.
    if (State().backend) State().backend->StopAll();
    State().backend = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}
SilentAudioBackend* Audio::Silent() {
    return dynamic_cast<SilentAudioBackend*>(State().backend.get());
}

// voice_ and appliedGain_ are left at their defaults: a copy that shared the voice id would stop
// the original's sound with its own Stop.
AudioSource::AudioSource(const AudioSource& o)
    : ComponentT(o),
      clip(o.clip),
      group(o.group),
      volume(o.volume),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      mute(o.mute) {}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

float AudioSource::Gain() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * AudioMixer::GroupGain(group);
}

void AudioSource::Update() {
    // Follow the mixer's levels (the sound switches change them) on the voice that plays.
    if (voice_ == 0) return;
    float g = Gain();
    // Exact comparison is enough, since unchanged inputs give the same float again, and it spares
    // the backend a call each frame.
    if (g != appliedGain_) {
        Audio::Backend().SetGain(voice_, g);
        appliedGain_ = g;
    }
}

namespace {
// Starts a clip on the backend; a backend that only tracks what plays is given the length alone.
uint32_t StartClip(std::string_view name, float gain, bool loop) {
    AudioBackend& backend = Audio::Backend();
    if (!backend.NeedsSamples()) {
        std::optional<float> seconds = Audio::Bank().Seconds(name);
        if (!seconds) return 0;  // the bank has logged it
        SoundClip length;
        length.seconds = *seconds;
        return backend.Play(length, name, gain, loop);
    }
    const SoundClip* c = Audio::Bank().Get(name);
    if (!c) return 0;
    return backend.Play(*c, name, gain, loop);
}
}  // namespace

void AudioSource::Play() {
    // Stops first even when clip is empty, so playing an empty name just ends the current sound.
    Stop();
    if (clip.empty()) return;
    appliedGain_ = Gain();
    // Stays 0 when the clip is unknown or the backend cannot play it, which turns Update and Stop
    // into no-ops.
    voice_ = StartClip(clip, appliedGain_, loop);
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    // The voice id is dropped, so Stop does not reach this sound and later mixer changes do not
    // alter it. With a volume of 0.5, a scale of 0.5 and a full group it starts at 0.25.
    StartClip(clipName, Gain() * std::clamp(volumeScale, 0.0f, 1.0f), false);
}

void AudioSource::SetVolume(float v) {
    // A playing voice hears the change at the next Update.
    volume = v;
}

}  // namespace engine
