/*
 * Builds a finished 16-bit stereo clip from a JSON description, as an effect or as a music loop.
 * Both paths check the total length before allocating the mix, let SoundVoice add its sound into
 * that float buffer, apply the echo and convert with ToPcm last, so normalising takes the echo
 * into account. An effect is as long as its layers and echo tail; music has a length fixed by
 * tempo and bars, and sound running past its end wraps to the start.
 */
#include "engine/SoundSynth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/SoundFields.h"
#include "engine/SoundPattern.h"
#include "engine/SoundVoice.h"

namespace engine {
namespace {

using namespace sound_fields;

constexpr double kRate = SoundSynth::kSampleRate;
constexpr size_t kMaxTracks = 32;
constexpr size_t kMaxNotesPerTrack = 20000;
// Seconds of layer sound a whole track may render (about a second of work): a mistyped release or
// note length must not stall loading.
constexpr double kMaxLayerSecondsPerTrack = 2000.0;
// Echo repeats are kept until they fall below -40 dB; the rest is cut and faded.
constexpr double kEchoFloor = 0.01;
constexpr double kMaxEchoTail = 4.0;
constexpr double kEndFade = 0.01;

struct Echo {
    size_t delayFrames = 0;
    double feedback = 0.0;
    double mix = 0.0;
};

// A secondsPerBeat of 0 marks an effect, which has no tempo and so may not give 'beats'. With
// music at tempo 120 a beat is 0.5 s, so 'beats' of 0.75 is 0.375 s, or 16538 frames after
// rounding.
Echo ParseEcho(const Json& j, double secondsPerBeat, const std::string& where) {
    RequireObject(j, where);
    bool music = secondsPerBeat > 0.0;
    if (music) {
        CheckKeys(j, {"delay", "beats", "feedback", "mix"}, where);
    } else {
        CheckKeys(j, {"delay", "feedback", "mix"}, where);
    }
    if (Has(j, "delay") == Has(j, "beats"))
        Fail(where, music ? "give either 'delay' or 'beats'" : "missing 'delay'");
    double delay = Has(j, "delay") ? Number(j, "delay", 0.0, 0.01, 2.0, where)
                                   : Number(j, "beats", 0.0, 1.0 / 16.0, 4.0, where) * secondsPerBeat;
    Echo e;
    e.delayFrames = std::max<size_t>(1, static_cast<size_t>(std::llround(delay * kRate)));
    e.feedback = Number(j, "feedback", 0.3, 0.0, 0.9, where);
    e.mix = Number(j, "mix", 0.4, 0.0, 1.0, where);
    return e;
}

// Seconds of repeats an effect's echo adds before they fade below hearing.
double EchoTail(const Echo& e) {
    // Repeat k has the level mix * feedback^(k-1). With mix 0.4 and feedback 0.5 the logarithms
    // give 5.3, rounded up to 6, so 7 repeats: the seventh is at 0.4 * 0.5^6 = 0.006, under the
    // floor. Without feedback there is one repeat.
    int repeats = 1;
    if (e.feedback > 0.0 && e.mix > kEchoFloor) {
        repeats += static_cast<int>(std::ceil(std::log(kEchoFloor / e.mix) / std::log(e.feedback)));
    }
    return std::min(kMaxEchoTail, repeats * static_cast<double>(e.delayFrames) / kRate);
}

// Adds a feedback delay of `send` into `out`. A looping buffer is run twice so that the echo
// arriving at the start is the one the loop's end left behind.
void ApplyEcho(const Echo& e, const std::vector<float>& send, std::vector<float>& out, bool wrap) {
    const size_t frames = send.size() / 2;
    const size_t d = e.delayFrames;
    std::vector<float> wet(send.size(), 0.0f);
    // The second pass assigns wet afresh, so nothing is doubled; what changes is that the late wet
    // values read by the first d frames are now filled in.
    for (int pass = 0; pass < (wrap ? 2 : 1); ++pass) {
        for (size_t n = 0; n < frames; ++n) {
            size_t from;
            if (n >= d) {
                from = n - d;
            } else if (wrap) {
                // The delay may be longer than the loop, so it is reduced first to keep the
                // unsigned subtraction from going below zero.
                from = (n + frames - d % frames) % frames;
            } else {
                continue;
            }
            for (size_t c = 0; c < 2; ++c) {
                wet[2 * n + c] = static_cast<float>(send[2 * from + c] + e.feedback * wet[2 * from + c]);
            }
        }
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += static_cast<float>(e.mix * wet[i]);
}

// With 'normalize' 0.8 and a peak of 1.6 the gain is 0.5, so the loudest sample becomes about
// 26214. Silence gets gain 0, which avoids dividing by a zero peak. With 'volume' the mix is not
// measured, and values beyond full scale are clamped.
std::vector<int16_t> ToPcm(const std::vector<float>& mix, const Json& d) {
    if (Has(d, "normalize") && Has(d, "volume")) Fail("", "give either 'volume' or 'normalize', not both");
    double gain = Number(d, "volume", 1.0, 0.0, 4.0, "");
    if (Has(d, "normalize")) {
        double target = Number(d, "normalize", 0.8, 0.01, 0.98, "");
        float peak = 0.0f;
        for (float s : mix)
            peak = std::max(peak, std::abs(s));
        gain = peak > 0.0f ? target / peak : 0.0;
    }
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double v = std::clamp(mix[i] * gain * 32767.0, -32767.0, 32767.0);
        pcm[i] = static_cast<int16_t>(std::lround(v));
    }
    return pcm;
}

// The upper bound is 2^32 - 1, which a double holds exactly; the cast drops a fraction.
uint64_t Seed(const Json& d) {
    return static_cast<uint64_t>(Number(d, "seed", 1.0, 0.0, 4294967295.0, ""));
}

SoundClip SynthesizeEffect(const Json& d) {
    CheckKeys(d, {"type", "about", "seed", "volume", "normalize", "layers", "echo"}, "");
    // The false marks these as an effect's layers, whose length comes from their own envelopes, so
    // the gate of 0 passed to Length and Render has no influence.
    SoundVoice voice = SoundVoice::Parse(Child(d, "layers", ""), false, "");
    double seconds = voice.Length(0.0);
    Echo echo;
    bool hasEcho = Has(d, "echo");
    if (hasEcho) {
        echo = ParseEcho(d.at("echo"), 0.0, "echo");
        seconds += EchoTail(echo);
    }
    if (seconds > SoundSynth::kMaxEffectSeconds) {
        Fail("", fmt::format("lasts {} s, longer than the {} s an effect may last", Describe(seconds),
                             Describe(SoundSynth::kMaxEffectSeconds)));
    }
    size_t frames = std::max<size_t>(1, static_cast<size_t>(std::ceil(seconds * kRate)));
    std::vector<float> mix(frames * 2, 0.0f);
    voice.Render(0.0, 0.0, 1.0, 0.0, Seed(d), mix, 0, false);
    if (hasEcho) {
        std::vector<float> dry = mix;
        ApplyEcho(echo, dry, mix, false);
        // The cut echo tail is faded so the clip still ends at silence.
        size_t fade = std::min(frames, static_cast<size_t>(kEndFade * kRate));
        // i counts back from the end: the last frame is multiplied by 0 and, with the full 441
        // frames, the earliest faded one by 440/441.
        for (size_t i = 0; i < fade; ++i) {
            float g = static_cast<float>(i) / static_cast<float>(fade);
            mix[2 * (frames - 1 - i)] *= g;
            mix[2 * (frames - 1 - i) + 1] *= g;
        }
    }
    SoundClip clip;
    clip.samples = ToPcm(mix, d);
    clip.seconds = static_cast<float>(static_cast<double>(frames) / kRate);
    return clip;
}

// A one-beat note at tempo 120 lasts 0.5 s; with gate 0.9 the key is let go after 0.45 s and the
// release follows.
struct Instrument {
    SoundVoice voice;
    double gate = 0.9;  // fraction of a note's length the key is held
};

std::map<std::string, Instrument> ParseInstruments(const Json& j) {
    if (!j.is_object() || j.empty())
        Fail("", "'instruments' must be an object naming at least one instrument");
    std::map<std::string, Instrument> instruments;
    for (const auto& [name, body] : j.items()) {
        std::string where = fmt::format("instrument '{}'", name);
        RequireObject(body, where);
        CheckKeys(body, {"layers", "gate"}, where);
        Instrument ins{SoundVoice::Parse(Child(body, "layers", where), true, where), 0.9};
        ins.gate = Number(body, "gate", ins.gate, 0.05, 1.0, where);
        instruments.emplace(name, std::move(ins));
    }
    return instruments;
}

// The space after each part keeps tokens apart: "C4" and "D4" become "C4 D4 ", not "C4D4".
std::string JoinNotes(const Json& j, const std::string& where) {
    if (j.is_string()) return j.get<std::string>();
    if (!j.is_array()) Fail(where, "notes must be text or a list of texts");
    std::string text;
    for (const Json& part : j) {
        if (!part.is_string()) Fail(where, "notes must be text or a list of texts");
        text += part.get<std::string>() + " ";
    }
    return text;
}

SoundPattern TrackPattern(const Json& t, const std::map<std::string, SoundPattern>& patterns,
                          const std::string& where) {
    if (Has(t, "notes") == Has(t, "sequence")) Fail(where, "give either 'notes' or 'sequence'");
    if (Has(t, "notes")) return SoundPattern::Parse(JoinNotes(t.at("notes"), where), where);
    const Json& seq = t.at("sequence");
    if (!seq.is_array() || seq.empty()) Fail(where, "'sequence' must be a non-empty list of pattern names");
    SoundPattern whole;
    for (const Json& name : seq) {
        if (!name.is_string()) Fail(where, "'sequence' must list pattern names");
        auto it = patterns.find(name.get<std::string>());
        if (it == patterns.end()) Fail(where, fmt::format("no pattern named '{}'", name.get<std::string>()));
        whole.Append(it->second);
    }
    return whole;
}

// Instruments and patterns are parsed first since tracks refer to them by name. Each track is then
// checked, rendered alone into a scratch buffer, and added to the mix and, scaled by its 'echo',
// to a shared send, so one echo pass serves all tracks.
SoundClip SynthesizeMusic(const Json& d) {
    CheckKeys(d,
              {"type", "about", "seed", "tempo", "beatsPerBar", "bars", "volume", "normalize", "echo",
               "instruments", "patterns", "tracks"},
              "");
    if (!Has(d, "tempo") || !Has(d, "bars")) Fail("", "music needs 'tempo' and 'bars'");
    const double tempo = Number(d, "tempo", 120.0, 20.0, 300.0, "");
    const int beatsPerBar = Integer(d, "beatsPerBar", 4, 1, 16, "");
    const int bars = Integer(d, "bars", 8, 1, 256, "");
    const double loopBeats = static_cast<double>(bars) * beatsPerBar;
    const double secondsPerBeat = 60.0 / tempo;
    const double seconds = loopBeats * secondsPerBeat;
    if (seconds > SoundSynth::kMaxMusicSeconds) {
        Fail("", fmt::format("lasts {} s, longer than the {} s music may last", Describe(seconds),
                             Describe(SoundSynth::kMaxMusicSeconds)));
    }
    // Tempo 120 with 8 bars of 4 beats gives 32 beats, 16 s and 705600 frames. The shortest loop,
    // one beat at tempo 300, still has 8820, so the modulo by frames below never divides by zero.
    const size_t frames = static_cast<size_t>(std::llround(seconds * kRate));

    auto instruments = ParseInstruments(Child(d, "instruments", ""));
    std::map<std::string, SoundPattern> patterns;
    if (Has(d, "patterns")) {
        const Json& p = d.at("patterns");
        RequireObject(p, "patterns");
        for (const auto& [name, text] : p.items()) {
            std::string where = fmt::format("pattern '{}'", name);
            patterns.emplace(name, SoundPattern::Parse(JoinNotes(text, where), where));
        }
    }
    const Json& tracks = Child(d, "tracks", "");
    if (!tracks.is_array() || tracks.empty()) Fail("", "'tracks' must be a non-empty list");
    if (tracks.size() > kMaxTracks) Fail("", fmt::format("more than {} tracks", kMaxTracks));
    Echo echo;
    const bool hasEcho = Has(d, "echo");
    if (hasEcho) echo = ParseEcho(d.at("echo"), secondsPerBeat, "echo");

    const uint64_t seed = Seed(d);
    std::vector<float> mix(frames * 2, 0.0f);
    std::vector<float> send(hasEcho ? frames * 2 : 0, 0.0f);
    std::vector<float> track(frames * 2);
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
        const Json& t = tracks[ti];
        std::string where = fmt::format("track {}", ti + 1);
        RequireObject(t, where);
        CheckKeys(t, {"instrument", "notes", "sequence", "volume", "pan", "transpose", "echo"}, where);
        std::string name = Text(t, "instrument", "", where);
        auto ins = instruments.find(name);
        if (ins == instruments.end()) Fail(where, fmt::format("no instrument named '{}'", name));
        where = fmt::format("{} ({})", where, name);
        const double volume = Number(t, "volume", 1.0, 0.0, 4.0, where);
        const double pan = Number(t, "pan", 0.0, -1.0, 1.0, where);
        const double transpose = std::exp2(Number(t, "transpose", 0.0, -48.0, 48.0, where) / 12.0);
        const double echoSend = Number(t, "echo", 0.0, 0.0, 1.0, where);
        if (echoSend > 0.0 && !hasEcho) Fail(where, "'echo' is set but the music has no 'echo'");

        SoundPattern pattern = TrackPattern(t, patterns, where);
        // Must come before the division below, which an empty pattern would turn into a division
        // by zero.
        if (pattern.Beats() <= 0.0) Fail(where, "holds no beats");
        const double repeats = loopBeats / pattern.Beats();
        const double whole = std::round(repeats);
        // Whole repeats keep the track in step when the loop starts over. In a 32-beat loop a
        // pattern of 8 beats plays 4 times, while one of 12 beats gives 2.67 and is refused. The
        // small tolerance absorbs rounding in summed note lengths.
        if (whole < 1.0 || std::abs(repeats - whole) > 1e-6) {
            Fail(where, fmt::format(
                            "lasts {} beats, which does not fill the loop's {} beats a whole number of times",
                            Describe(pattern.Beats()), Describe(loopBeats)));
        }
        if (pattern.Notes().size() * static_cast<size_t>(whole) > kMaxNotesPerTrack) {
            Fail(where, fmt::format("plays more than {} notes", kMaxNotesPerTrack));
        }

        // The cost is estimated before rendering: a three-note chord held for 0.45 s with a 0.55 s
        // release on one sustained layer, played 4 times, counts as 1.0 * 3 * 4 = 12 s.
        double work = 0.0;
        for (const SoundNote& note : pattern.Notes()) {
            double gate = note.beats * secondsPerBeat * ins->second.gate;
            work += ins->second.voice.Work(gate) * static_cast<double>(note.pitches.size()) * whole;
        }
        if (work > kMaxLayerSecondsPerTrack) {
            Fail(where, fmt::format("sounds {} s of layers in all, more than the {} s a track may; shorten "
                                    "releases or use fewer layers",
                                    std::lround(work), kMaxLayerSecondsPerTrack));
        }

        // Render adds to what is there, so the buffer shared by the tracks has to be cleared
        // first.
        std::fill(track.begin(), track.end(), 0.0f);
        // Seeds start from the track's position and advance with each pitch, so repeats of a noisy
        // note differ, while changing one track's notes leaves the noise of the others alone.
        uint64_t noteSeed = seed * 1000003ull + ti * 7919ull;
        for (int r = 0; r < static_cast<int>(whole); ++r) {
            for (const SoundNote& note : pattern.Notes()) {
                double beat = r * pattern.Beats() + note.beat;
                // Each start is worked out from its beat rather than by adding up rounded lengths,
                // so rounding errors do not build up over the loop.
                size_t start = static_cast<size_t>(std::llround(beat * secondsPerBeat * kRate)) % frames;
                double gate = note.beats * secondsPerBeat * ins->second.gate;
                for (double pitch : note.pitches) {
                    ins->second.voice.Render(pitch * transpose, gate, volume * note.velocity, pan, ++noteSeed,
                                             track, start, true);
                }
            }
        }
        for (size_t i = 0; i < track.size(); ++i)
            mix[i] += track[i];
        // The send is taken after volume and pan, and the dry sound stays in the mix at its full
        // level.
        if (echoSend > 0.0) {
            for (size_t i = 0; i < track.size(); ++i)
                send[i] += static_cast<float>(track[i] * echoSend);
        }
    }
    if (hasEcho) ApplyEcho(echo, send, mix, true);

    SoundClip clip;
    clip.samples = ToPcm(mix, d);
    clip.seconds = static_cast<float>(static_cast<double>(frames) / kRate);
    clip.music = true;
    return clip;
}

}  // namespace

SoundClip SoundSynth::Synthesize(const nlohmann::json& description) {
    RequireObject(description, "");
    std::string type = Text(description, "type", "", "");
    if (type == "effect") return SynthesizeEffect(description);
    if (type == "music") return SynthesizeMusic(description);
    // Fail never returns, so no return statement has to follow. A missing 'type' ends here too.
    Fail("", "'type' must be \"effect\" or \"music\"");
}

}  // namespace engine
