#pragma once
#include <cstdint>

namespace engine {

// What the engine keeps for a run besides the world's objects: the clock that Time names and the
// drawable area that Screen names. One object, started over as a whole when a world starts
// (World::Reset, through Time::Reset), so a new world runs from time 0 at normal speed on the
// reference screen and nobody puts the values back by hand. The platform sets the screen size
// when it opens its window and on every resize.
struct RunState {
    // The clock.
    int speed = 1;  // ticks per 1/60 s of real time: 1, or 2 fast-forwarded
    float timeScale = 1.0f;
    float deltaTime = 0;          // game delta of the running tick
    float unscaledDeltaTime = 0;  // real delta of the running tick
    double time = 0;              // game seconds since the world started
    double unscaledTime = 0;      // real seconds since the world started
    uint64_t frameCount = 0;      // ticks run

    // The drawable area in pixels; the headless default is the 2048 × 1152 reference.
    int screenWidth = 2048;
    int screenHeight = 1152;

    static RunState& Current();
    static void Reset() { Current() = RunState{}; }
};

}  // namespace engine
