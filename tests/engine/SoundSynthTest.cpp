/*
 * Feeds JSON descriptions to SoundSynth::Synthesize and measures the samples that come back.
 * Effect and Song build small descriptions that the tests vary, while Peak and Pitch measure
 * loudness and frequency. Samples are interleaved stereo with the left channel first, so a frame
 * is two entries and frame numbers are doubled to index them. Expected lengths are worked out from
 * envelope times or tempo and the sample rate, and a broken description has to throw
 * SoundSynthError with a telling message.
 */
#include "engine/SoundSynth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

using nlohmann::json;
constexpr int kRate = SoundSynth::kSampleRate;

// Wraps one layer in an otherwise minimal effect. The explicit json::array keeps the layer inside
// a list, where plain braces would leave the library to choose between array and object.
json Effect(json layer) {
    return {{"type", "effect"}, {"layers", json::array({std::move(layer)})}};
}

// Loudest sample of either channel in frames fromFrame up to but not including toFrame. The end is
// clamped to the clip before it is doubled, so the SIZE_MAX default can't overflow; an empty range
// gives 0.
int Peak(const SoundClip& c, size_t fromFrame = 0, size_t toFrame = SIZE_MAX) {
    int peak = 0;
    toFrame = std::min(toFrame, c.samples.size() / 2);
    for (size_t i = 2 * fromFrame; i < 2 * toFrame; ++i)
        peak = std::max(peak, std::abs(int(c.samples[i])));
    return peak;
}

// Upward zero crossings of the left channel per second over a frame range: the pitch of a plain wave.
double Pitch(const SoundClip& c, size_t from, size_t to) {
    // One crossing counts for kRate / (to - from) Hz, so a window of one second resolves 1 Hz and
    // a tenth of a second only 10 Hz.
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if (c.samples[2 * (i - 1)] < 0 && c.samples[2 * i] >= 0) ++crossings;
    }
    return crossings * double(kRate) / double(to - from);
}

TEST(SoundSynth, EveryWaveSoundsForItsEnvelopeAndEndsInSilence) {
    const char* waves[] = {"sine", "square", "triangle", "saw", "noise"};
    for (const char* wave : waves) {
        SCOPED_TRACE(wave);
        json layer = {
            {"wave", wave},
            {"freq", 330},
            {"lowpass", 6000},
            {"envelope",
             {{"attack", 0.01}, {"decay", 0.05}, {"sustain", 0.5}, {"hold", 0.1}, {"release", 0.2}}}};
        SoundClip clip = SoundSynth::Synthesize(Effect(layer));
        // The envelope stages add up to 0.01 + 0.05 + 0.1 + 0.2 = 0.36 s, rounded up to a whole
        // frame. The hold runs from 0.06 to 0.16 s, so the window from 0.1 to 0.15 s below lies
        // inside it.
        const size_t frames = size_t(std::ceil(0.36 * kRate));
        EXPECT_FALSE(clip.music);
        ASSERT_EQ(clip.samples.size(), 2 * frames);
        EXPECT_NEAR(clip.seconds, 0.36f, 1e-4f);
        EXPECT_GT(Peak(clip), 8000);
        // Full in the held part, fading through the release, silent at the very end.
        EXPECT_GT(Peak(clip, size_t(0.1 * kRate), size_t(0.15 * kRate)), 3000);
        EXPECT_LT(Peak(clip, frames - 40), 40);
        EXPECT_EQ(clip.samples.back(), 0);
    }
}

TEST(SoundSynth, PitchFollowsFrequencyNoteNamesAndSweeps) {
    // Numbers are taken as Hz and strings as note names. C5 is three semitones above A4, 440 *
    // 2^(3/12) = 523.25, and A#3 and Bb3 are two spellings of one pitch.
    struct Case {
        json freq;
        double hz;
    } cases[] = {{440, 440.0},    {"A4", 440.0},   {"C5", 523.25},
                 {"A#3", 233.08}, {"Bb3", 233.08}, {"E2", 82.41}};
    // With no attack, decay or release the clip is one second at full level, so the range from 0
    // to kRate covers all of it.
    json env = {{"attack", 0.0}, {"decay", 0.0}, {"sustain", 1.0}, {"hold", 1.0}, {"release", 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.freq.dump());
        SoundClip clip = SoundSynth::Synthesize(Effect({{"freq", c.freq}, {"envelope", env}}));
        EXPECT_NEAR(Pitch(clip, 0, kRate), c.hz, 1.5);
    }
    json sweep = {{"freq", 200}, {"sweep", {{"to", 800}, {"curve", "linear"}}}, {"envelope", env}};
    SoundClip up = SoundSynth::Synthesize(Effect(sweep));
    // The sweep passes 200 + 600t Hz at time t. The first tenth of a second averages the value at
    // t = 0.05, which is 230, and the last tenth the value at 0.95, which is 770.
    EXPECT_NEAR(Pitch(up, 0, kRate / 10), 230.0, 20.0);
    EXPECT_NEAR(Pitch(up, kRate * 9 / 10, kRate), 770.0, 20.0);
}

TEST(SoundSynth, PanVolumeAndNormalizeShapeTheLevel) {
    json left = Effect({{"freq", 440}, {"pan", -1.0}});
    SoundClip clip = SoundSynth::Synthesize(left);
    // Odd indices are the right channel, which must be exactly zero when the layer is panned fully
    // left.
    int right = 0;
    for (size_t i = 1; i < clip.samples.size(); i += 2)
        right = std::max(right, std::abs(int(clip.samples[i])));
    EXPECT_GT(Peak(clip), 10000);
    EXPECT_EQ(right, 0);

    json quiet = Effect({{"freq", 440}});
    quiet["volume"] = 0.25;
    EXPECT_NEAR(Peak(SoundSynth::Synthesize(quiet)), 0.25 * 32767, 400);
    // The layer alone would peak near a tenth of full scale; normalize brings the finished mix to
    // half of it, 16383.5, whatever the layer's volume.
    json loud = Effect({{"freq", 440}, {"volume", 0.1}});
    loud["normalize"] = 0.5;
    EXPECT_NEAR(Peak(SoundSynth::Synthesize(loud)), 0.5 * 32767, 2);
}

TEST(SoundSynth, SameDescriptionGivesSameSamplesAndSeedChangesNoise) {
    json d = Effect({{"wave", "noise"}, {"highpass", 500}});
    d["echo"] = {{"delay", 0.05}, {"feedback", 0.4}, {"mix", 0.5}};
    SoundClip a = SoundSynth::Synthesize(d);
    // Noise has to be repeatable: the same description, seed included, gives identical samples,
    // and only the changed seed below makes them differ.
    EXPECT_EQ(a.samples, SoundSynth::Synthesize(d).samples);
    d["seed"] = 99;
    EXPECT_NE(a.samples, SoundSynth::Synthesize(d).samples);
    // The echo lengthens the clip and still ends it in silence.
    EXPECT_GT(a.seconds, 0.4f);
    EXPECT_EQ(a.samples.back(), 0);
}

// The bell layer has no freq because the notes supply the pitch. bars is a double so that a
// fractional count can be passed in to be rejected.
json Song(double tempo, int beatsPerBar, double bars, std::string notes) {
    return {{"type", "music"},
            {"tempo", tempo},
            {"beatsPerBar", beatsPerBar},
            {"bars", bars},
            {"instruments",
             {{"bell",
               {{"layers", {{{"wave", "triangle"}, {"envelope", {{"decay", 0.2}, {"release", 0.6}}}}}}}}}},
            {"tracks", {{{"instrument", "bell"}, {"notes", std::move(notes)}}}}};
}

TEST(SoundSynth, MusicLastsWholeBars) {
    // A pattern may be shorter than the loop if it fits evenly: the second one lasts 1.5 + 0.5 + 1
    // = 3 beats in a loop of 12. Three beats in a loop of 4 are refused in the test of broken
    // descriptions.
    struct Case {
        double tempo;
        int beatsPerBar;
        int bars;
        const char* notes;
    } cases[] = {{120, 4, 2, "C4 E4 G4 C5"},
                 {100, 3, 4, "A3:1.5 C#4:0.5 E4"},
                 {137, 4, 3, "C4+E4+G4:4"},
                 {90, 6, 1, "r:3 G4:3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        SoundClip clip = SoundSynth::Synthesize(Song(c.tempo, c.beatsPerBar, c.bars, c.notes));
        // Four beats at tempo 120 take 4 * 60 / 120 = 2 s, so two bars last 4 s. At 137 a bar is
        // no round number of seconds, hence the rounding to the nearest frame below.
        const double barSeconds = c.beatsPerBar * 60.0 / c.tempo;
        EXPECT_TRUE(clip.music);
        EXPECT_EQ(clip.samples.size() / 2, size_t(std::llround(c.bars * barSeconds * kRate)));
        EXPECT_NEAR(clip.seconds / barSeconds, c.bars, 1e-4);
        EXPECT_GT(Peak(clip), 1000);
    }
}

TEST(SoundSynth, MusicTailWrapsRoundSoTheLoopHasNoSeam) {
    // The last note rings past the loop's end; its tail must sound again at the start.
    SoundClip clip = SoundSynth::Synthesize(Song(120, 4, 1, "r:3 A4:1"));
    EXPECT_GT(Peak(clip, 0, 200), 500);
    // Here A4 ends at 0.5 s and has faded by about 1.1 s, well before the loop's end, so nothing
    // wraps onto the first sample.
    SoundClip rests = SoundSynth::Synthesize(Song(120, 4, 1, "A4:1 r:3"));
    EXPECT_EQ(rests.samples.front(), 0);
}

TEST(SoundSynth, BrokenDescriptionsNameTheirFault) {
    // Limits hold for single fields and for their sum: a hold of 60 is refused by itself, while
    // hold 9 and release 9 are refused for their total of 18 s.
    struct Case {
        json description;
        const char* message;
    } cases[] = {
        {json::array(), "expected an object"},
        {{{"type", "song"}}, "'type'"},
        {{{"type", "effect"}}, "missing 'layers'"},
        {Effect({{"wave", "sine"}}), "missing 'freq'"},
        {Effect({{"wave", "hum"}, {"freq", 100}}), "'wave' is 'hum'"},
        {Effect({{"freq", "H4"}}), "'H4', not a note name"},
        {Effect({{"freq", 100}, {"atack", 0.1}}), "unknown field 'atack'"},
        {Effect({{"freq", -5}}), "'freq' is -5"},
        {Effect({{"freq", 100}, {"envelope", {{"sustain", 2}}}}), "'sustain' is 2"},
        {Effect({{"freq", 100}, {"envelope", {{"hold", 60}}}}), "'hold' is 60"},
        {Effect({{"freq", 100}, {"envelope", {{"hold", 9}, {"release", 9}}}}), "longer than the 10 s"},
        {Effect({{"freq", 100}, {"sweep", {{"curve", "linear"}}}}), "either 'to'"},
        {Song(120, 4, 1, "C4 E4 Q4 C4"), "note 3 'Q4'"},
        {Song(120, 4, 1, "C4 E4 G4"), "does not fill the loop's 4 beats"},
        {Song(120, 4, 1, "C4:0"), "length must be"},
        {Song(120, 4, 1, "C4@9 E4 G4 C5"), "velocity"},
        {Song(120, 4, 400, "C4"), "'bars' is 400"},
        {Song(120, 4, 1.5, "C4"), "'bars' must be a whole number"},
        {Song(180, 4, 128, "C4:0.0625"), "more than the 2000 s a track may"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.dump());
        try {
            SoundSynth::Synthesize(c.description);
            // This records a failure without throwing, so the remaining cases still run. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "expected an error";
        } catch (const SoundSynthError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    json noInstrument = Song(120, 4, 1, "C4:4");
    noInstrument["tracks"][0]["instrument"] = "lute";
    EXPECT_THROW(SoundSynth::Synthesize(noInstrument), SoundSynthError);
}

}  // namespace
}  // namespace engine
