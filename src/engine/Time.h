#pragma once
#include <cstdint>

namespace engine {

// The simulation clock: fixed 1/60 s ticks of real time; game time is real time × time scale.
struct Time {
    static constexpr float kTickSeconds = 1.0f / 60.0f;

    static inline float timeScale = 1.0f;
    static inline float deltaTime = 0;          // game delta of the running tick
    static inline float unscaledDeltaTime = 0;  // real delta of the running tick
    static inline double time = 0;              // game seconds since start
    static inline double unscaledTime = 0;      // real seconds since start
    static inline uint64_t frameCount = 0;      // ticks run

    static void Reset() {
        timeScale = 1.0f;
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = 0;
        frameCount = 0;
    }
};

}  // namespace engine
