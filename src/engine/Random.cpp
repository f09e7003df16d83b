/*
 * Keeps one process-wide PCG32 generator behind static calls, so integer, float and raw draws all
 * advance the same stream and their order decides the results.
 */
#include "engine/Random.h"

namespace engine {
namespace {

struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t inc = 0xda3e39cb94b95bdbULL;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
    }
    void Seed(uint64_t seed) {
        state = 0;
        // The increment must be odd for the generator to reach its full period.
        inc = (seed << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Gen() {
    static Pcg32 gen;
    return gen;
}

}  // namespace

void Random::Seed(uint64_t seed) {
    Gen().Seed(seed);
}

uint32_t Random::Next() {
    return Gen().Next();
}

Random::State Random::Save() {
    return {Gen().state, Gen().inc};
}

void Random::Restore(const State& s) {
    Gen().state = s.state;
    Gen().inc = s.inc;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses no draw, so the stream does not move.
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales the draw by the span and keeps the high half: span 6 and draw 0x80000000 give 3. The
    // 64-bit span holds even the full int range.
    auto pick = (static_cast<uint64_t>(Next()) * span) >> 32u;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Value() {
    // Dividing by 2^24 - 1, the largest 24-bit value, makes exactly 1 reachable.
    return static_cast<float>(Next() >> 8u) / static_cast<float>((1u << 24u) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace engine
