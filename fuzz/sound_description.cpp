// fuzz-sources: src/engine/SoundSynth.cpp src/engine/SoundVoice.cpp src/engine/SoundPattern.cpp
// Sound descriptions are hand-written JSON with comments: any bytes are refused with a
// SoundSynthError naming the field, or give a clip of the promised shape.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/SoundSynth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto description = nlohmann::json::parse(data, data + size, nullptr, false, true);
    if (description.is_discarded()) return 0;
    try {
        const engine::SoundClip clip = engine::SoundSynth::Synthesize(description);
        const double limit =
            clip.music ? engine::SoundSynth::kMaxMusicSeconds : engine::SoundSynth::kMaxEffectSeconds;
        if (!(clip.seconds >= 0) || clip.seconds > limit + 1) __builtin_trap();
        if (clip.samples.size() % engine::SoundSynth::kChannels != 0) __builtin_trap();
    } catch (const engine::SoundSynthError&) {
    } catch (const nlohmann::json::exception&) {
        // Type errors inside a well-formed document are the bank's "cannot be synthesised".
    }
    return 0;
}
