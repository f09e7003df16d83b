#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

// One synthesised sound: 44100 Hz, 16-bit signed, stereo interleaved (left, right, left, ...).
struct SoundClip {
    std::vector<int16_t> samples;
    float seconds = 0.0f;
    bool music = false;  // music loops: its length is a whole number of bars
};

// A description that cannot be synthesised; the message names the field at fault.
class SoundSynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns a small JSON description into PCM, so the repository holds no binary audio.
//
// An effect ("type": "effect") is a set of layers, each an oscillator (sine, square, triangle, saw,
// noise) with an ADSR envelope, pitch sweep, vibrato, one-pole filters, volume, pan and start time,
// mixed and optionally echoed. Music ("type": "music") has a tempo, a number of bars, instruments
// (layers whose pitch follows the note) and tracks of note patterns; its buffer is exactly the
// loop's length and tails wrap round to the start, so it loops without a seam. docs/sound.md
// describes every field.
//
// The same description always gives the same samples: noise comes from a generator seeded by the
// description, never from the game's shared random numbers.
class SoundSynth {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr double kMaxEffectSeconds = 10.0;
    static constexpr double kMaxMusicSeconds = 180.0;

    // Throws SoundSynthError when the description is malformed or out of range.
    static SoundClip Synthesize(const nlohmann::json& description);
};

}  // namespace engine
