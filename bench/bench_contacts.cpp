// Trigger contacts in a busy battle: enemies walking paths, tower ranges, and fast small shots.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/ContactSystem.h"
#include "support/CountingAllocator.h"

namespace {

using engine::ContactSystem;
using engine::ProxyDef;
using engine::ProxyId;
using engine::Vec2;

// One tick of a 60 Hz game. Advance moves everything by this step, so 60 rounds of Advance and
// Step make one simulated second.
constexpr float kDt = 1.0f / 60.0f;
// Each layer must differ from the others and stay below 32, because the constructor sets up
// collisions for layers 0 to 31 only.
constexpr int kEnemyLayer = 10, kRangeLayer = 11, kShotLayer = 12;

struct SceneSize {
    int enemies, ranges, shots;
    Vec2 field;
};

// The two vectors run in parallel: start[k] is the distance at which points[k] lies, start[0] is 0
// and the last entry equals length. At needs two points or more.
struct Path {
    std::vector<Vec2> points;
    std::vector<float> start;  // distance along the path where each segment starts
    float length = 0;

    Vec2 At(float s) const {
        size_t i = 1;
        // Finds the segment that holds s and stops at the last one, so i stays a valid index even
        // when s reaches length. With start = {0, 3, 7} and s = 4, i ends at 2 and t is (4 - 3) /
        // (7 - 3) = 0.25.
        while (i + 1 < start.size() && start[i] <= s)
            ++i;
        // The divisor can't be zero for the paths built here, since neighbouring points are an
        // eighth of the field's width apart.
        float t = (s - start[i - 1]) / (start[i] - start[i - 1]);
        return Vec2::Lerp(points[i - 1], points[i], t);
    }
};

// The callbacks only add to integers, so the sink puts no allocations of its own into the measured
// count.
struct Counter : engine::ContactSink {
    uint64_t enters = 0, exits = 0;
    void OnEnter(uint64_t, uint64_t) override { ++enters; }
    void OnExit(uint64_t, uint64_t, bool, bool) override { ++exits; }
};

class Battle {
public:
    explicit Battle(const SceneSize& size) : field_(size.field) {
        // The seed is fixed, so repetitions of one build draw the same scene and their times can
        // be compared. Adding or reordering draws changes everything placed after them.
        std::mt19937 rng(2024);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        // Every pair is switched off first, which leaves only range against enemy and shot against
        // enemy once the two calls below have run.
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b)
                contacts_.SetLayerCollision(a, b, false);
        }
        contacts_.SetLayerCollision(kRangeLayer, kEnemyLayer, true);
        contacts_.SetLayerCollision(kShotLayer, kEnemyLayer, true);

        // Paths cross the field from left to right, about 75 enemies to a path.
        const int pathCount = std::max(1, size.enemies / 75);
        // The division rounds down: 300 enemies give 4 paths and 2000 give 26. The max keeps one
        // path for small scenes, as rng() % paths_.size() needs at least one.
        for (int p = 0; p < pathCount; ++p) {
            Path path;
            for (int k = 0; k <= 8; ++k)
                path.points.push_back({field_.x * k / 8, uniform(1, field_.y - 1)});
            path.start.push_back(0);
            for (size_t k = 1; k < path.points.size(); ++k) {
                path.length += Vec2::Distance(path.points[k - 1], path.points[k]);
                path.start.push_back(path.length);
            }
            paths_.push_back(path);
        }
        // A single count runs through enemies, ranges and shots, so no two proxies share an owner.
        uint64_t owner = 1;
        for (int i = 0; i < size.enemies; ++i) {
            // The path is kept as an index, and the id is a placeholder until Create returns the
            // real one below.
            Walker w{{}, static_cast<int>(rng() % paths_.size()), 0};
            w.s = uniform(0, paths_[w.path].length);
            w.id = contacts_.Create(Circle(owner++, paths_[w.path].At(w.s), 0.3f, kEnemyLayer));
            enemies_.push_back(w);
        }
        // Towers stand beside the paths, so their ranges cover them.
        for (int i = 0; i < size.ranges; ++i) {
            const Path& path = paths_[rng() % paths_.size()];
            Vec2 at = path.At(uniform(0, path.length)) + Vec2{uniform(-2.5f, 2.5f), uniform(-2.5f, 2.5f)};
            // The returned id is dropped because ranges never move; Advance updates only enemies
            // and shots.
            contacts_.Create(Circle(owner++, at, uniform(2, 4), kRangeLayer));
        }
        for (int i = 0; i < size.shots; ++i) {
            float angle = uniform(0, 2 * engine::kPi);
            // At 8 units a second a shot covers about 0.13 units per step, more than its own
            // radius of 0.1.
            Shot s{{},
                   {uniform(0, field_.x), uniform(0, field_.y)},
                   Vec2{std::cos(angle), std::sin(angle)} * 8.0f};
            s.id = contacts_.Create(Circle(owner++, s.at, 0.1f, kShotLayer));
            shots_.push_back(s);
        }
    }

    void Advance() {
        for (Walker& w : enemies_) {
            const Path& path = paths_[w.path];
            w.s += 1.5f * kDt;
            // Subtracting the length keeps the overshoot, so spacing between walkers survives the
            // wrap. One subtraction is enough: a step is 0.025 units and a path is at least as
            // long as the field is wide.
            if (w.s >= path.length) w.s -= path.length;  // back to the start: a new wave
            contacts_.SetPosition(w.id, path.At(w.s));
        }
        for (Shot& s : shots_) {
            s.at += s.velocity * kDt;
            // Only the velocity is turned; the position may stay just outside for one step. In a
            // field 40 wide, a shot going from 39.95 to 40.05 is back at about 39.95 on the next
            // step.
            if (s.at.x < 0 || s.at.x > field_.x) s.velocity.x = -s.velocity.x;
            if (s.at.y < 0 || s.at.y > field_.y) s.velocity.y = -s.velocity.y;
            contacts_.SetPosition(s.id, s.at);
        }
    }

    // Events add up in counter_ over the whole life of the battle, so a caller that wants a part
    // of it must subtract an earlier copy.
    void Step() { contacts_.Step(counter_); }

    const ContactSystem& Contacts() const { return contacts_; }
    const Counter& Events() const { return counter_; }

private:
    struct Walker {
        ProxyId id;
        int path;
        float s;
    };
    struct Shot {
        ProxyId id;
        Vec2 at, velocity;
    };

    static ProxyDef Circle(uint64_t owner, Vec2 at, float radius, int layer) {
        ProxyDef d;
        d.owner = owner;
        d.position = at;
        d.radius = radius;
        d.layer = layer;
        return d;
    }

    Vec2 field_;
    ContactSystem contacts_;
    std::vector<Path> paths_;
    std::vector<Walker> enemies_;
    std::vector<Shot> shots_;
    Counter counter_;
};

// Times Step alone; moving the scene is the game's work, not the contact system's.
void RunBattle(benchmark::State& state, const SceneSize& size) {
    Battle battle(size);
    // Clears what building the scene allocated, so the warm-up figure covers only the 60 rounds
    // below.
    ck::bench::ResetAllocCount();
    for (int i = 0; i < 60; ++i) {  // the first simulated second grows every buffer
        battle.Advance();
        battle.Step();
    }
    // Shows the counter works: growing the buffers does allocate.
    const double warmUpAllocs = static_cast<double>(ck::bench::AllocCount());
    // This has to be a copy: Events returns a reference to the live counter, which would make the
    // difference below zero.
    const Counter before = battle.Events();
    uint64_t contactSum = 0;
    ck::bench::ResetAllocCount();
    for (auto _ : state) {
        battle.Advance();
        // Only Step lies between the two clock reads, but the allocation count spans the whole
        // loop, Advance included.
        auto t0 = std::chrono::steady_clock::now();
        battle.Step();
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        contactSum += battle.Contacts().ContactCount();
    }
    const double steps = static_cast<double>(state.iterations());
    const double allocs = static_cast<double>(ck::bench::AllocCount()) / steps;
    // Takes off the warm-up's events. With 10 enters and 8 exits before, and 40 and 35 after 100
    // steps, the result is (75 - 18) / 100 = 0.57.
    const double events =
        static_cast<double>(battle.Events().enters + battle.Events().exits - before.enters - before.exits) /
        steps;
    state.counters["proxies"] = static_cast<double>(battle.Contacts().ProxyCount());
    state.counters["contacts"] = static_cast<double>(contactSum) / steps;
    state.counters["events_per_step"] = events;
    state.counters["allocs_per_step"] = allocs;
    state.counters["warm_up_allocs"] = warmUpAllocs;
}

// A 40 x 24 field; the large battle keeps about the same density of enemies on a larger one.
void BM_ContactsBattle(benchmark::State& state) {
    RunBattle(state, {300, 40, 600, {40, 24}});
}
void BM_ContactsLargeBattle(benchmark::State& state) {
    // 2000 enemies on 103 x 62 and 300 on 40 x 24 both come to about 0.31 per square unit.
    RunBattle(state, {2000, 200, 5000, {103, 62}});
}

// On a shared machine the fastest of a few repetitions is the figure least disturbed by others.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

// UseManualTime makes the library use the times given to SetIterationTime; without it, moving the
// scene would be counted too.
BENCHMARK(BM_ContactsBattle)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ContactsLargeBattle)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
