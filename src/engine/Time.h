#pragma once
#include <cstdint>

#include "engine/RunState.h"

namespace engine {

// The simulation clock: fixed ticks of 1/60 s of game time at time scale 1. Fast-forward runs
// `speed` ticks in each 1/60 s of real time: every tick keeps its 1/60 s of game time (so contacts,
// timings and replays are those of normal speed) while its real delta shrinks to 1/(60 × speed),
// so what runs on real time (curtain, popups, slow routines) keeps its pace.
//
// The values live in the run's RunState; these are their names.
struct Time {
    static constexpr float kTickSeconds = 1.0f / 60.0f;

    static int& speed;  // ticks per 1/60 s of real time: 1, or 2 fast-forwarded
    static float& timeScale;
    static float& deltaTime;          // game delta of the running tick
    static float& unscaledDeltaTime;  // real delta of the running tick
    static double& time;              // game seconds since the world started
    static double& unscaledTime;      // real seconds since the world started
    static uint64_t& frameCount;      // ticks run

    // Real seconds one tick stands for at the current speed.
    static float RealTickSeconds() { return kTickSeconds / static_cast<float>(speed < 1 ? 1 : speed); }

    // Starts the whole run state over (the clock and the screen); a new world calls it.
    static void Reset() { RunState::Reset(); }
};

}  // namespace engine
