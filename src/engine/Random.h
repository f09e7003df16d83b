#pragma once
#include <cstdint>

namespace engine {

// One seedable generator for the whole game, so a seed replays a battle exactly.
// PCG32: small, fast, and its output is the same on every platform.
class Random {
public:
    static void Seed(uint64_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float Value();
    static uint32_t Next();

    // Where the generator stands, to put it back: work that must not move the game's stream (the
    // warm-up making pool members ahead) runs in between.
    struct State {
        uint64_t state = 0;
        uint64_t inc = 0;
    };
    static State Save();
    static void Restore(const State& s);
};

}  // namespace engine
