// Every regular kind at its top: the hardest mission's battle through the real game, the top
// branches of the archer, liquid, lightning and artillery lines in turn on every build point (and
// a main tower on each main point), its largest wave kept on the field. Statuses, explosions,
// bottles, bombs, rockets, bolts, beams and pulling bots are all at their busiest. One whole
// headless tick, and the allocations a tick makes once the pools are warm. Run bench_towers in
// the same session to compare with the archers-only field.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "effects/BaseExplosion.h"
#include "effects/BaseStatus.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/BusiestBattle.h"
#include "support/CountingAllocator.h"

namespace {

template <typename T>
size_t Active() {
    std::vector<T*> all;
    engine::World::Get().FindObjectsOfType(all);
    return all.size();
}

void BM_AllKindsFullTick(benchmark::State& state) {
    ck::bench::BusiestBattle battle;
    if (!battle.Ready()) {
        state.SkipWithError("the busiest battle did not start");
        return;
    }
    battle.WarmUp();
    // A minute of fighting: every pool grows to what the fight needs.
    for (int i = 0; i < 60 * 60; ++i)
        battle.Tick();
    ck::bench::ResetAllocCount();
    const uint64_t framesBefore = engine::Time::frameCount;
    for (auto _ : state)
        battle.Tick();
    const double ticks = static_cast<double>(engine::Time::frameCount - framesBefore);
    state.counters["allocs_per_tick"] = static_cast<double>(ck::bench::AllocCount()) / std::max(ticks, 1.0);
    state.counters["towers"] = battle.TowersBuilt();
    state.counters["wave_size"] = static_cast<double>(battle.WaveSize());
    state.counters["enemies"] = battle.EnemiesOnField();
    state.counters["statuses"] = static_cast<double>(Active<Unit::Status::BaseStatus>());
    state.counters["explosions"] = static_cast<double>(Active<Unit::Explosion::BaseExplosion>());
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_AllKindsFullTick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
