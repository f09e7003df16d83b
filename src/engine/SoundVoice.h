#pragma once
// Private to the sound synthesiser: one voice, a stack of oscillator layers sounding together. An
// effect is one voice; a music instrument is a voice played once per note.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class SoundWave { Sine, Square, Triangle, Saw, Noise };

// Attack rises linearly to full level, decay falls to the sustain level, and the release that begins
// at the gate falls from wherever the level is then to exactly zero.
struct SoundEnvelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;
    double hold = 0.0;  // effects only: time at sustain level before the release
    double release = 0.1;

    double Level(double t, double gate) const;
    // When the level reaches zero for good, given the gate.
    double End(double gate) const;
};

struct SoundLayer {
    SoundWave wave = SoundWave::Sine;
    double duty = 0.5;        // square waves: fraction of the period spent high
    double pitch = 0.0;       // Hz; 0 in an instrument means "the note's pitch"
    double ratio = 1.0;       // multiplies the pitch (harmonics, octaves)
    double detune = 0.0;      // cents
    double sweepRatio = 1.0;  // end pitch / start pitch
    bool sweepExponential = true;
    double sweepPower = 1.0;  // shapes the sweep's progress: below 1 moves fast early
    double sweepTime = 0.0;   // seconds; 0 sweeps over the layer's whole length
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0;  // semitones
    double vibratoDelay = 0.0;
    double lowpass = 0.0;  // cut-off Hz, 0 is off
    double highpass = 0.0;
    double volume = 1.0;
    double pan = 0.0;    // -1 left to 1 right
    double start = 0.0;  // seconds after the voice starts
    SoundEnvelope envelope;
};

class SoundVoice {
public:
    // Reads an array of layers. Instruments take their pitch and gate from each note; effect layers
    // need their own pitch (noise excepted) and may hold.
    static SoundVoice Parse(const nlohmann::json& layers, bool instrument, const std::string& where);

    // Seconds until the last layer falls silent. For effects the gate is ignored.
    double Length(double gate) const;

    // Seconds of sound summed over the layers: what rendering one note costs.
    double Work(double gate) const;

    // Adds the voice into an interleaved stereo buffer from startFrame. Frames past the end wrap
    // round to the start when wrap is set (music loops), else they are dropped.
    void Render(double notePitch, double gate, double gain, double pan, uint64_t seed,
                std::vector<float>& stereo, size_t startFrame, bool wrap) const;

    bool Instrument() const { return instrument_; }

private:
    double LayerGate(const SoundLayer& layer, double gate) const;
    void RenderLayer(const SoundLayer& layer, double notePitch, double gate, double gain, double pan,
                     uint64_t seed, std::vector<float>& stereo, size_t startFrame, bool wrap) const;

    std::vector<SoundLayer> layers_;
    bool instrument_ = false;
};

}  // namespace engine
