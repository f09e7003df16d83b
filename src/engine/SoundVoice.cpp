/*
 * Parses layers and renders them as samples, adding each into a stereo float buffer the caller
 * owns. LayerGate decides how long a layer is held, and SoundEnvelope::End turns that into the
 * duration that Length, Work and RenderLayer all rely on, so estimates and rendering agree.
 * RenderLayer goes frame by frame from frequency to wave, filters, envelope and panning. Its
 * oscillator, filter and noise state is local, so one note does not affect the next.
 */
#include "engine/SoundVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SoundFields.h"
#include "engine/SoundPattern.h"

namespace engine {
namespace {

using namespace sound_fields;

constexpr double kRate = SoundSynth::kSampleRate;
constexpr double kMaxSeconds = SoundSynth::kMaxEffectSeconds;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr size_t kMaxLayers = 32;

// SplitMix64: a tiny generator owned by each layer, so noise never depends on render order.
class Noise {
public:
    explicit Noise(uint64_t seed) : state_(seed) {}
    double Signed() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 53 bits divided by 2^52 give 0 up to but not including 2, so the result lies in
        // [-1, 1).
        return static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) - 1.0;
    }

private:
    uint64_t state_;
};

// Band-limited step correction for square and saw waves; removes most of the aliasing whine.
double PolyBlep(double t, double dt) {
    // t is the phase and dt its step per frame, so only the frame on either side of the jump is
    // changed. The correction is -1 at t = 0 and approaches 1 as t nears 1, which takes a square
    // through 0 at its rising edge. dt must stay below 0.5 or the two ranges overlap.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// The share of the gap to its input that the filter closes per frame: a cutoff of 1000 Hz gives
// about 0.133.
double OnePole(double cutoff) {
    return 1.0 - std::exp(-kTwoPi * cutoff / kRate);
}

// Sine by table with linear interpolation: error below -120 dB and several times faster than
// std::sin, which matters for half a minute of music with dozens of voices.
class SineTable {
public:
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            values_[i] = std::sin(kTwoPi * i / kSize);
    }
    // phase must lie in [0, 1). The table has one entry more than kSize so that i + 1 stays in
    // bounds for the last step, i = 4095.
    double operator()(double phase) const {
        double x = phase * kSize;
        int i = static_cast<int>(x);
        double f = x - i;
        return values_[i] + (values_[i + 1] - values_[i]) * f;
    }

private:
    static constexpr int kSize = 4096;
    double values_[kSize + 1];
};

const SineTable& Sine() {
    // A static local is initialised once even when several threads get here together.
    static const SineTable table;
    return table;
}

// Phase plus an offset, kept in [0, 1).
double Wrap(double phase) {
    return phase >= 1.0 ? phase - 1.0 : phase;
}

SoundWave ParseWave(const std::string& name, const std::string& where) {
    if (name == "sine") return SoundWave::Sine;
    if (name == "square") return SoundWave::Square;
    if (name == "triangle") return SoundWave::Triangle;
    if (name == "saw") return SoundWave::Saw;
    if (name == "noise") return SoundWave::Noise;
    Fail(where, fmt::format("'wave' is '{}', expected sine, square, triangle, saw or noise", name));
}

// A pitch written either in Hz or as a note name ("A4").
double ParsePitch(const Json& j, std::string_view key, const std::string& where) {
    const Json& v = j.at(key);
    if (v.is_string()) {
        auto f = SoundPattern::NoteFrequency(v.get<std::string>());
        if (!f) Fail(where, fmt::format("'{}' is '{}', not a note name", key, v.get<std::string>()));
        return *f;
    }
    // The minimum of 1 Hz leaves 0 free to mean that a layer has no pitch of its own.
    return Number(j, key, 0.0, 1.0, 20000.0, where);
}

SoundEnvelope ParseEnvelope(const Json& j, bool instrument, const std::string& where) {
    RequireObject(j, where);
    if (instrument) {
        CheckKeys(j, {"attack", "decay", "sustain", "release"}, where);
    } else {
        CheckKeys(j, {"attack", "decay", "sustain", "hold", "release"}, where);
    }
    SoundEnvelope e;
    e.attack = Number(j, "attack", e.attack, 0.0, kMaxSeconds, where);
    e.decay = Number(j, "decay", e.decay, 0.0, kMaxSeconds, where);
    e.sustain = Number(j, "sustain", e.sustain, 0.0, 1.0, where);
    e.hold = Number(j, "hold", e.hold, 0.0, kMaxSeconds, where);
    e.release = Number(j, "release", e.release, 0.0, kMaxSeconds, where);
    return e;
}

SoundLayer ParseLayer(const Json& j, bool instrument, const std::string& where) {
    RequireObject(j, where);
    CheckKeys(j,
              {"wave", "duty", "freq", "ratio", "detune", "sweep", "vibrato", "lowpass", "highpass", "volume",
               "pan", "start", "envelope"},
              where);
    SoundLayer l;
    l.wave = ParseWave(Text(j, "wave", "sine", where), where);
    l.duty = Number(j, "duty", l.duty, 0.01, 0.99, where);
    if (Has(j, "freq")) l.pitch = ParsePitch(j, "freq", where);
    // Noise without 'freq' is allowed and becomes white noise; an instrument's other waves then
    // take the note's pitch.
    if (!instrument && l.pitch == 0.0 && l.wave != SoundWave::Noise) Fail(where, "missing 'freq'");
    l.ratio = Number(j, "ratio", l.ratio, 0.01, 32.0, where);
    l.detune = Number(j, "detune", l.detune, -1200.0, 1200.0, where);
    if (Has(j, "sweep")) {
        const Json& s = j.at("sweep");
        std::string at = fmt::format("{}: sweep", where);
        RequireObject(s, at);
        CheckKeys(s, {"to", "semitones", "curve", "power", "time"}, at);
        if (Has(s, "to") == Has(s, "semitones")) Fail(at, "give either 'to' (a pitch) or 'semitones'");
        if (Has(s, "to")) {
            if (l.pitch == 0.0) Fail(at, "'to' needs the layer's own 'freq'; use 'semitones'");
            // Stored as a ratio, so the layer's 'ratio' and 'detune' also move the target: 'freq'
            // 440, 'to' 880 and 'ratio' 2 sweeps from 880 to 1760 Hz.
            l.sweepRatio = ParsePitch(s, "to", at) / l.pitch;
        } else {
            l.sweepRatio = std::exp2(Number(s, "semitones", 0.0, -96.0, 96.0, at) / 12.0);
        }
        std::string curve = Text(s, "curve", "exponential", at);
        if (curve != "exponential" && curve != "linear") Fail(at, "'curve' must be exponential or linear");
        l.sweepExponential = curve == "exponential";
        l.sweepPower = Number(s, "power", 1.0, 0.1, 10.0, at);
        l.sweepTime = Number(s, "time", 0.0, 0.0, kMaxSeconds, at);
    }
    if (Has(j, "vibrato")) {
        const Json& v = j.at("vibrato");
        std::string at = fmt::format("{}: vibrato", where);
        RequireObject(v, at);
        CheckKeys(v, {"rate", "depth", "delay"}, at);
        l.vibratoRate = Number(v, "rate", 5.0, 0.0, 40.0, at);
        l.vibratoDepth = Number(v, "depth", 0.2, 0.0, 12.0, at);
        l.vibratoDelay = Number(v, "delay", 0.0, 0.0, kMaxSeconds, at);
    }
    l.lowpass = Number(j, "lowpass", 0.0, 10.0, 20000.0, where);
    l.highpass = Number(j, "highpass", 0.0, 10.0, 20000.0, where);
    l.volume = Number(j, "volume", l.volume, 0.0, 4.0, where);
    l.pan = Number(j, "pan", l.pan, -1.0, 1.0, where);
    l.start = Number(j, "start", l.start, 0.0, kMaxSeconds, where);
    if (Has(j, "envelope"))
        l.envelope = ParseEnvelope(j.at("envelope"), instrument, fmt::format("{}: envelope", where));
    return l;
}

}  // namespace

double SoundEnvelope::Level(double t, double gate) const {
    // Level while the key is held. An attack or decay of 0 skips its branch, so neither is divided
    // by. The decay is quadratic: with sustain 0.5 it is at 0.5 + 0.5 * 0.25 = 0.625 halfway.
    auto open = [this](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) {
            double x = 1.0 - u / decay;
            return sustain + (1.0 - sustain) * x * x;
        }
        return sustain;
    };
    if (t < 0.0) return 0.0;
    if (t < gate) return open(t);
    // The release falls from the level reached at the gate, even in mid-attack, so there is no
    // jump. With attack 0.1, gate 0.05 and release 0.2 it starts at 0.5, and at t = 0.15 it is 0.5
    // * 0.5 * 0.5 = 0.125.
    double x = release > 0.0 ? (t - gate) / release : 1.0;
    if (x >= 1.0) return 0.0;
    return open(gate) * (1.0 - x) * (1.0 - x);
}

double SoundEnvelope::End(double gate) const {
    // Without sustain the layer is silent once the decay is over, so the remaining hold and the
    // release need no rendering: attack 0.01 and decay 0.3 end at 0.31 even for a gate of 2.
    if (sustain <= 0.0 && gate >= attack + decay) return attack + decay;
    return gate + release;
}

SoundVoice SoundVoice::Parse(const Json& layers, bool instrument, const std::string& where) {
    if (!layers.is_array() || layers.empty()) Fail(where, "'layers' must be a non-empty list");
    if (layers.size() > kMaxLayers) Fail(where, fmt::format("more than {} layers", kMaxLayers));
    SoundVoice voice;
    voice.instrument_ = instrument;
    for (size_t i = 0; i < layers.size(); ++i) {
        voice.layers_.push_back(
            ParseLayer(layers[i], instrument, Within(where, fmt::format("layer {}", i + 1))));
    }
    return voice;
}

// Time is counted from the layer's own start, so an instrument layer starting 0.1 s into a 0.45 s
// gate is held for 0.35 s. An effect ignores gate and takes its hold from the envelope.
double SoundVoice::LayerGate(const SoundLayer& layer, double gate) const {
    const SoundEnvelope& e = layer.envelope;
    if (instrument_) return std::max(0.0, gate - layer.start);
    return e.attack + e.decay + e.hold;
}

double SoundVoice::Length(double gate) const {
    double length = 0.0;
    for (const SoundLayer& l : layers_)
        length = std::max(length, l.start + l.envelope.End(LayerGate(l, gate)));
    return length;
}

// A sum where Length takes the maximum, and without 'start', since waiting costs no rendering:
// layers of 0.3 and 0.5 s count as 0.8.
double SoundVoice::Work(double gate) const {
    double work = 0.0;
    for (const SoundLayer& l : layers_)
        work += l.envelope.End(LayerGate(l, gate));
    return work;
}

void SoundVoice::Render(double notePitch, double gate, double gain, double pan, uint64_t seed,
                        std::vector<float>& stereo, size_t startFrame, bool wrap) const {
    for (size_t i = 0; i < layers_.size(); ++i) {
        RenderLayer(layers_[i], notePitch, gate, gain, pan, seed * 0x100000001B3ull + i, stereo, startFrame,
                    wrap);
    }
}

void SoundVoice::RenderLayer(const SoundLayer& l, double notePitch, double gate, double gain, double pan,
                             uint64_t seed, std::vector<float>& stereo, size_t startFrame, bool wrap) const {
    const size_t total = stereo.size() / 2;
    if (total == 0) return;
    const double layerGate = LayerGate(l, gate);
    const double end = l.envelope.End(layerGate);
    const size_t frames = static_cast<size_t>(std::ceil(end * kRate));
    const size_t first = startFrame + static_cast<size_t>(std::llround(l.start * kRate));
    // A layer's own pitch wins over the note's, so such a layer sounds the same whatever the note
    // or 'transpose'.
    const double base = (l.pitch > 0.0 ? l.pitch : notePitch) * l.ratio * std::exp2(l.detune / 1200.0);
    // Without a time of its own the sweep spans the whole layer. If end is 0 there are no frames,
    // so the division by sweepTime never meets zero.
    const double sweepTime = l.sweepTime > 0.0 ? l.sweepTime : end;
    const double p = std::clamp(pan + l.pan, -1.0, 1.0);
    // The centre plays both sides at full gain and panning only lowers the far side: p = 0.5 gives
    // 0.5 left and 1 right.
    const double gainL = gain * l.volume * std::min(1.0, 1.0 - p);
    const double gainR = gain * l.volume * std::min(1.0, 1.0 + p);
    const double lowA = l.lowpass > 0.0 ? OnePole(l.lowpass) : 0.0;
    const double highA = l.highpass > 0.0 ? OnePole(l.highpass) : 0.0;
    // White noise changes every sample; noise with its own pitch holds each value for one period.
    const bool whiteNoise = l.wave == SoundWave::Noise && l.pitch <= 0.0;

    const SineTable& sine = Sine();
    Noise noise(seed);
    double held = noise.Signed();
    double phase = 0.0;
    double low = 0.0;
    double highLow = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        size_t index = first + i;
        if (index >= total) {
            if (!wrap) break;
            // A note longer than the loop goes round as often as it needs, adding on top of
            // itself.
            index %= total;
        }
        const double t = static_cast<double>(i) / kRate;
        double f = base;
        if (l.sweepRatio != 1.0) {
            if (t >= sweepTime) {
                f *= l.sweepRatio;
            } else {
                double x = t / sweepTime;
                if (l.sweepPower != 1.0) x = std::pow(x, l.sweepPower);
                // Halfway through a sweep of ratio 0.25 from 880 Hz, with power 1, the exponential
                // curve is at 440 Hz and the linear one at 550.
                f *= l.sweepExponential ? std::pow(l.sweepRatio, x) : 1.0 + (l.sweepRatio - 1.0) * x;
            }
        }
        if (l.vibratoDepth > 0.0 && t > l.vibratoDelay) {
            double cycle = l.vibratoRate * (t - l.vibratoDelay);
            f *= std::exp2(l.vibratoDepth * sine(cycle - std::floor(cycle)) / 12.0);
        }
        // Capped at 19845 Hz, below half the sample rate. dt is then at most 0.45, which keeps
        // PolyBlep's two ranges apart.
        const double dt = std::min(f, kRate * 0.45) / kRate;

        double s = 0.0;
        switch (l.wave) {
            case SoundWave::Sine:
                s = sine(phase);
                break;
            case SoundWave::Square:
                // The second correction smooths the falling edge, shifting the phase so that duty
                // lands on 0.
                s = (phase < l.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                    PolyBlep(Wrap(phase + 1.0 - l.duty), dt);
                break;
            case SoundWave::Triangle:
                // The quarter shift makes the wave start at 0 and rise, as the sine does: phase
                // 0.25 gives 1 and 0.75 gives -1.
                s = 1.0 - 4.0 * std::abs(Wrap(phase + 0.25) - 0.5);
                break;
            case SoundWave::Saw:
                s = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
                break;
            case SoundWave::Noise:
                s = whiteNoise ? noise.Signed() : held;
                break;
        }
        phase += dt;
        if (phase >= 1.0) {
            phase -= std::floor(phase);
            if (!whiteNoise) held = noise.Signed();
        }
        // Filters run before the envelope so the layer still ends at exact silence.
        if (lowA > 0.0) {
            low += lowA * (s - low);
            s = low;
        }
        // The high-pass is what remains after subtracting a low-passed copy of the signal.
        if (highA > 0.0) {
            highLow += highA * (s - highLow);
            s -= highLow;
        }
        const double v = s * l.envelope.Level(t, layerGate);
        stereo[2 * index] += static_cast<float>(v * gainL);
        stereo[2 * index + 1] += static_cast<float>(v * gainR);
    }
}

}  // namespace engine
