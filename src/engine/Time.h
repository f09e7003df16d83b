#pragma once
#include <cstdint>

namespace engine {

// The simulation clock: fixed ticks of 1/60 s of game time at time scale 1. Fast-forward runs
// `speed` ticks in each 1/60 s of real time: every tick keeps its 1/60 s of game time (so contacts,
// timings and replays are those of normal speed) while its real delta shrinks to 1/(60 × speed),
// so what runs on real time (curtain, popups, slow routines) keeps its pace.
struct Time {
    static constexpr float kTickSeconds = 1.0f / 60.0f;

    static inline int speed = 1;  // ticks per 1/60 s of real time: 1, or 2 fast-forwarded
    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0;          // game delta of the running tick
    static inline float unscaledDeltaTime = 0;  // real delta of the running tick
    static inline double time = 0;              // game seconds since start
    static inline double unscaledTime = 0;      // real seconds since start
    static inline uint64_t frameCount = 0;      // ticks run

    // Real seconds one tick stands for at the current speed.
    static float RealTickSeconds() { return kTickSeconds / static_cast<float>(speed < 1 ? 1 : speed); }

    static void Reset() {
        timeScale = 1.0f;
        speed = 1;
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = 0;
        frameCount = 0;
    }
};

}  // namespace engine
