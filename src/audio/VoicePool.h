#pragma once
#include <cstdint>
#include <random>
#include <span>

#include "engine/Audio.h"
#include "engine/Handle.h"

// How a sound with several sources picks one. A request when every source is busy makes no
// sound, so a burst never cuts off what is already playing.
class VoicePool {
public:
    using Sources = std::span<const engine::Ref<engine::AudioSource>>;

    // The first source, in order, that is not playing. Returns whether one played.
    static bool PlayFirstFree(Sources sources);
    // As many tries as there are sources, each at a source picked at random (repeats allowed);
    // the first free pick plays. Returns whether one played.
    static bool PlayRandom(Sources sources, std::minstd_rand& random);
};
