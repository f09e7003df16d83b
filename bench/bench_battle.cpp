// The battle without towers, through the real game: boot, the battle scene of the hardest
// mission (map_9), its enemies walking their lines.
//  - BM_AllWavesAtOnce: every wave's schedule released at the same moment; one tick per
//    iteration, measured on a second release once the pools hold enough enemies; reports heap
//    allocations per tick (target 0).
//  - BM_WholeMissionToDefeat: the mission as the battle manager runs it (first wave tapped, the
//    rest starting by themselves) until the last health point is lost; reports how many times
//    faster than real time it runs (target 2000x).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "app/core/ContentWiring.h"
#include "app/core/Game.h"
#include "app/core/Platform.h"
#include "battle/EnemyController.h"
#include "battle/EnemySpawner.h"
#include "battle/GameplayManager.h"
#include "data/GameData.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/CountingAllocator.h"

namespace {

constexpr int kHardestMission = 10;  // as players count

void BootBattle() {
    engine::Log::SetQuiet(true);
    engine::DataFolder::SetOverride("/tmp/ck-bench-battle-data");
    engine::World::Reset();
    app::InstallContent();
    app::Options o;
    o.headless = true;
    o.seed = 1;
    o.mission = kHardestMission;
    static app::HeadlessPlatform platform;
    app::Game game(platform, o);
    game.Boot();
    engine::World::Get().Tick();
}

engine::Routine SpawnAfter(int id, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (auto* e = Unit::Enemy::EnemySpawner::Instance()->GetEnemy(id)) e->Init();
}

// Starts every entry of every wave now, each after its own time.
void ReleaseAllWaves() {
    const Data::GameData& g = Data::GameData::Instance();
    for (int w = 0; w < g.TotalWave; ++w) {
        if (const auto* list = g.GetListEnemyStartInfoByWave(w)) {
            for (const auto& e : *list)
                engine::Routines().Run(SpawnAfter(e.id, e.time / 1000.0f));
        }
    }
}

// Ticks until every released enemy has spawned and left the field.
int RunUntilEmpty() {
    int ticks = 0;
    do {
        engine::World::Get().Tick();
        ++ticks;
    } while ((engine::Routines().Count() > 0 || Data::GameData::Instance().NumberOfEnemyActive > 0) &&
             ticks < 60 * 600);
    return ticks;
}

void BM_AllWavesAtOnce(benchmark::State& state) {
    BootBattle();
    Data::GameData::Instance().SetTotalHealth(1000000);  // keep the field running through every arrival
    // A few whole releases first: lines are chosen at random, so each pass crowds a kind a little
    // differently; afterwards the pools hold as many enemies as the field needs at once.
    for (int pass = 0; pass < 4; ++pass) {
        ReleaseAllWaves();
        RunUntilEmpty();
    }
    ReleaseAllWaves();
    size_t peak = 0;
    uint64_t ticks = 0;
    uint64_t releaseAllocs = 0;  // the releases themselves are set-up, not ticks
    ck::bench::ResetAllocCount();
    for (auto _ : state) {
        engine::World::Get().Tick();
        ++ticks;
        peak = std::max(peak, static_cast<size_t>(Data::GameData::Instance().NumberOfEnemyActive));
        if (Data::GameData::Instance().NumberOfEnemyActive == 0 && engine::Routines().Count() == 0) {
            state.PauseTiming();
            const uint64_t before = ck::bench::AllocCount();
            ReleaseAllWaves();
            releaseAllocs += ck::bench::AllocCount() - before;
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_tick"] =
        static_cast<double>(ck::bench::AllocCount() - releaseAllocs) / static_cast<double>(ticks);
    state.counters["peak_enemies"] = static_cast<double>(peak);
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    engine::World::Reset();
}
BENCHMARK(BM_AllWavesAtOnce)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_WholeMissionToDefeat(benchmark::State& state) {
    double speedUp = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BootBattle();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        const double simStart = engine::Time::unscaledTime;
        Gameplay::GameplayManager::Instance()->StartWave();
        int ticks = 0;
        while (!Data::GameData::Instance().IsGameOver && ticks < 60 * 3600) {
            engine::World::Get().Tick();
            ++ticks;
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        speedUp = (engine::Time::unscaledTime - simStart) / wall;
        state.counters["simulated_s"] = engine::Time::unscaledTime - simStart;
        state.PauseTiming();
        engine::World::Reset();
        state.ResumeTiming();
    }
    state.counters["speed_up"] = speedUp;
}
BENCHMARK(BM_WholeMissionToDefeat)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
