// One whole engine tick of a busy scene: components that move themselves, repeating delayed calls,
// looping routines, looping motions and (in the second case) animators with events.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Invoker.h"
#include "engine/MotionSystem.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

// The three methods are reached in different ways: Update by the world's tick, Ping by a repeating
// delayed call and Step by the animation's events.
class Walker : public ComponentT<Walker> {
    // Ping and Step are looked up by these names, so renaming one means changing the string in
    // Build or in the controller JSON as well.
    CK_METHODS(Walker, Component, CK_METHOD(Walker, Ping), CK_METHOD(Walker, Step))
public:
    CK_CLASS_NAME(Walker);
    float speed = 1;
    int pings = 0, steps = 0;
    void Update() override {
        Vec3& p = go().localPosition;
        p.x += speed * Time::deltaTime;
        // Moves the walker back by the full width of 40, so 20.02 becomes -19.98 and the overshoot
        // is kept. Only the right edge is checked, as no speed here is negative.
        if (p.x > 20) p.x -= 40;
    }
    void Ping() { ++pings; }
    void Step() { ++steps; }
};

// Never finishes by itself and writes through counter on every pass, so the int must stay in place
// for as long as the routine can run.
Routine Loop(int* counter, float seconds) {
    for (;;) {
        ++*counter;
        co_await WaitSeconds(seconds);
    }
}

// Four frames at 12 fps make a loop of a third of a second with two events, or six Step calls a
// second at normal speed.
constexpr const char* kWalkController = R"({
  "states": [{"name": "walk", "frames": ["w0", "w1", "w2", "w3"], "fps": 12, "loop": true,
              "events": [{"frame": 1, "call": "Step"}, {"frame": 3, "call": "Step"}]}]
})";

// delayedCalls is not a number of extra objects: it says how many of the walkers also get a
// repeating call, so a value above walkers has no further effect.
struct Scene {
    int walkers, delayedCalls, routines, motions, animators;
};

class Overlay {
public:
    Overlay() : dir_(std::filesystem::temp_directory_path() / "ck-bench-engine-tick") {
        std::filesystem::create_directories(dir_ / "Animations");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the overlay is set.
        std::ofstream(dir_ / "Animations" / "bench_walk.json") << kWalkController;
        Resources::SetOverlay(dir_);
    }
    ~Overlay() {
        Resources::SetOverlay({});
        // The error_code form reports failure without throwing a filesystem error out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

// Animation events heard by the animated objects' walkers.
std::vector<Walker*> listeners;

// Reads through raw pointers, so it may be called only while the world that owns the walkers still
// stands.
int EventsHeard() {
    int n = 0;
    for (const Walker* w : listeners)
        n += w->steps;
    return n;
}

void Build(const Scene& scene, std::vector<int>& counters) {
    World& world = World::Get();
    // Sized once, before any routine starts: each routine keeps the address of its element, and a
    // later resize could leave it dangling.
    counters.assign(static_cast<size_t>(scene.routines), 0);
    for (int i = 0; i < scene.walkers; ++i) {
        GameObject* o = world.CreateObject("walker");
        // Rows of 40 from x = -20 to 19; walker 85 starts at x = -15, y = 2.
        o->localPosition = {static_cast<float>(i % 40) - 20, static_cast<float>(i / 40), 0};
        auto* w = o->AddComponent<Walker>();
        w->speed = 0.5f + static_cast<float>(i % 7) * 0.25f;
        // First delays run from 0 to 0.49 s within a period of 0.5 s, which spreads the calls over
        // many ticks instead of bunching them in one.
        if (i < scene.delayedCalls) w->InvokeRepeating("Ping", 0.01f * static_cast<float>(i % 50), 0.5f);
    }
    for (int i = 0; i < scene.routines; ++i)
        Routines().Run(Loop(&counters[static_cast<size_t>(i)], 0.1f + 0.05f * static_cast<float>(i % 9)));
    const std::vector<Vec3> points = {{2, 3, 0}, {4, 0, 0}, {6, 2, 0}};
    for (int i = 0; i < scene.motions; ++i) {
        GameObject* o = world.CreateObject("moving");
        o->localPosition = {0, static_cast<float>(i % 30), 0};
        const float seconds = 0.4f + 0.1f * static_cast<float>(i % 6);
        // Half are straight moves and half are paths, each with an empty callback so that calling
        // it is part of the tick's cost.
        if (i % 2 == 0) {
            Motions().Move(o, {5, static_cast<float>(i % 30), 0}, seconds).SetLoops(-1).OnLoop([] {});
        } else {
            Motions()
                .Path(o, points, seconds)
                .SetOrientation(PathOrientation::TopDown2D)
                .SetLoops(-1)
                .OnWaypoint([](int) {});
        }
    }
    for (int i = 0; i < scene.animators; ++i) {
        GameObject* o = world.CreateObject("animated");
        o->AddComponent<SpriteRenderer>();
        // The walker is there to receive Step. With speed 0 it stands still, but its Update still
        // runs and adds to the load.
        Walker* w = o->AddComponent<Walker>();
        w->speed = 0;
        listeners.push_back(w);
        o->AddComponent<Animator>("bench_walk")->speed = 0.8f + 0.1f * static_cast<float>(i % 5);
    }
}

void RunTick(benchmark::State& state, const Scene& scene) {
    // Must exist before Build, which asks for the bench_walk controller, and it outlives the
    // World::Reset at the end.
    Overlay overlay;
    World::Reset();
    std::vector<int> counters;
    listeners.clear();
    Build(scene, counters);
    for (int i = 0; i < 60; ++i)  // the first simulated second grows every buffer
        World::Get().Tick();
    // Steps heard during the warm-up are subtracted later, leaving those of the measured ticks.
    const int heardBefore = EventsHeard();
    ck::bench::ResetAllocCount();
    for (auto _ : state)
        World::Get().Tick();
    const double ticks = static_cast<double>(state.iterations());
    state.counters["allocs_per_tick"] = static_cast<double>(ck::bench::AllocCount()) / ticks;
    state.counters["anim_events_per_tick"] = (EventsHeard() - heardBefore) / ticks;
    // These three counts have to be read before World::Reset clears the scene.
    state.counters["motions"] = static_cast<double>(Motions().Count());
    state.counters["routines"] = static_cast<double>(Routines().Count());
    state.counters["delayed_calls"] = static_cast<double>(World::Get().invoker().Count());
    // The pointers are dropped before the reset destroys the walkers they point to.
    listeners.clear();
    World::Reset();
}

void BM_EngineTick(benchmark::State& state) {
    RunTick(state, {1000, 200, 500, 500, 0});
}
// Same load plus 300 animated objects, so the gap between the two results is the cost of those
// objects, their walkers and sprite renderers included.
void BM_EngineTickWithAnimators(benchmark::State& state) {
    RunTick(state, {1000, 200, 500, 500, 300});
}

// On a shared machine the fastest of a few repetitions is the figure least disturbed by others.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_EngineTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineTickWithAnimators)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
