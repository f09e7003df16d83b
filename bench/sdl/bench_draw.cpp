// Drawing cost under a virtual display, through the game's own renderers:
//  - BM_DrawFrame: the demo scene, 2,000 rotated sprites, 200 lines and 50 texts, at 1280x720;
//  - BM_BattleFrame: the busiest battle (the hardest mission, a top tower on every build point, its
//    largest wave kept on the field) at 1280x720 and 1920x1080, one tick and one drawn frame an
//    iteration;
//  - the executable's cold start to its first drawn frame and to its first interactive main menu.
// Each frame benchmark reports the frame-time percentiles, the frames over 16.7 ms and the heap
// allocations per drawn frame (target 0) as counters.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench_draw
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/SdlDrawing.h"
#include "app/core/FrameStats.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/BusiestBattle.h"
#include "support/CountingAllocator.h"

namespace {

using namespace engine;

// A window of its own size for one benchmark, with the game's renderer and drawing in it.
struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Window(int width, int height) {
        static const bool started = SDL_Init(SDL_INIT_VIDEO) == 0 && TTF_Init() == 0;
        if (!started) return;
        window = SDL_CreateWindow("bench", 0, 0, width, height, 0);
        renderer = window ? app::CreateGameRenderer(window, false) : nullptr;
        if (renderer) {
            SDL_GetRendererOutputSize(renderer, &Screen::width, &Screen::height);
            app::InitDrawing(renderer);
        }
    }
    ~Window() {
        app::ShutdownDrawing();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    std::string Label() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        return std::string("renderer ") + info.name + " " + std::to_string(Screen::width) + "x" +
               std::to_string(Screen::height) + ", time per iteration = one frame";
    }
};

void SaveFrame(SDL_Renderer* renderer, const std::string& path) {
    app::DrawFrame(renderer);
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, Screen::width, Screen::height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0)
        IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The figures --stats prints, as counters.
void Report(benchmark::State& state, const app::FrameStats& frames, uint64_t drawAllocs) {
    state.counters["p50_ms"] = frames.PercentileMs(50);
    state.counters["p95_ms"] = frames.PercentileMs(95);
    state.counters["p99_ms"] = frames.PercentileMs(99);
    state.counters["worst_ms"] = frames.WorstMs();
    state.counters["over_16.7ms"] = static_cast<double>(frames.FramesOverBudget());
    state.counters["allocs_per_frame"] =
        frames.Frames() ? static_cast<double>(drawAllocs) / static_cast<double>(frames.Frames()) : 0;
}

void BuildScene() {
    World::Reset();
    World& w = World::Get();
    Random::Seed(1);
    GameObject* cam = w.CreateObject("cam");
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    const char* sprites[] = {"demo/star", "demo/coin"};
    for (int i = 0; i < 2000; ++i) {
        GameObject* o = w.CreateObject("s");
        o->localPosition = {Random::Range(-10.0f, 10.0f), Random::Range(-5.5f, 5.5f),
                            Random::Range(-1.0f, 1.0f)};
        o->localRotation = Random::Range(0.0f, 360.0f);
        o->localScale = {0.5f, 0.5f, 1};
        auto* s = o->AddComponent<SpriteRenderer>();
        s->sprite = sprites[i % 2];
        s->sortingLayer = SpriteRenderer::kTowerAndEnemyLayer;
    }
    for (int i = 0; i < 200; ++i) {
        auto* l = w.CreateObject("l")->AddComponent<LineRenderer>();
        Vec3 a{Random::Range(-10.0f, 10.0f), Random::Range(-5.0f, 5.0f), 0};
        const Vec3 pts[] = {a, a + Vec3(1, 0.5f, 0), a + Vec3(2, -0.3f, 0), a + Vec3(3, 0.4f, 0)};
        l->SetPositions(pts);
        l->startWidth = l->endWidth = 0.08f;
    }
    GameObject* canvas = w.CreateObject("canvas");
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::RectTransform>()->Stretch();
    for (int i = 0; i < 50; ++i) {
        GameObject* t = w.CreateObject("t", canvas);
        auto* rt = t->AddComponent<ui::RectTransform>();
        rt->anchoredPosition = {static_cast<float>((i % 10) * 180 - 900),
                                static_cast<float>((i / 10) * 120 - 300)};
        rt->sizeDelta = {170, 60};
        auto* text = t->AddComponent<ui::Text>();
        text->text = "Gold " + std::to_string(i * 37);
        text->fontSize = 36;
    }
    w.Tick();
}

void BM_DrawFrame(benchmark::State& state) {
    Window win(1280, 720);
    if (!win.renderer) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    BuildScene();
    // Rasterise and cache first. Each warm frame is presented too: SDL keeps queueing what is drawn
    // until a present, and the first measured frame would otherwise pay for all of them.
    for (int i = 0; i < 10; ++i) {
        app::DrawFrame(win.renderer);
        SDL_RenderPresent(win.renderer);
    }
    app::FrameStats frames;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const double start = NowMs();
        const uint64_t before = ck::bench::AllocCount();
        app::DrawFrame(win.renderer);
        SDL_RenderPresent(win.renderer);
        allocs += ck::bench::AllocCount() - before;
        const double ms = NowMs() - start;
        frames.AddFrame(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, frames, allocs);
    state.SetLabel(win.Label());
    World::Reset();
}
BENCHMARK(BM_DrawFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One frame as the game makes it: a tick of the battle, then the drawing and the present. The
// allocations counted are the drawing's; the tick's are bench_towers' business.
void BM_BattleFrame(benchmark::State& state) {
    Window win(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!win.renderer) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    ck::bench::BusiestBattle battle;
    if (!battle.Ready()) {
        state.SkipWithError("the busiest battle did not start");
        return;
    }
    battle.WarmUp();
    for (int i = 0; i < 120; ++i) {  // every sprite rasterised at its drawn size (presented: see above)
        battle.Tick();
        app::DrawFrame(win.renderer);
        SDL_RenderPresent(win.renderer);
    }
    app::FrameStats frames;
    uint64_t allocs = 0;
    for (auto _ : state) {
        const double start = NowMs();
        battle.Tick();
        const uint64_t before = ck::bench::AllocCount();
        app::DrawFrame(win.renderer);
        SDL_RenderPresent(win.renderer);
        allocs += ck::bench::AllocCount() - before;
        const double ms = NowMs() - start;
        frames.AddFrame(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    Report(state, frames, allocs);
    // CK_BENCH_SHOT=DIR keeps a picture of the last frame, to see what was measured.
    if (const char* dir = std::getenv("CK_BENCH_SHOT")) {
        SaveFrame(win.renderer, std::string(dir) + "/battle-" + std::to_string(Screen::width) + ".png");
    }
    state.counters["towers"] = battle.TowersBuilt();
    state.counters["enemies"] = battle.EnemiesOnField();
    state.SetLabel(win.Label());
}
BENCHMARK(BM_BattleFrame)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// Runs the game windowed with a two-tick script in a data folder of its own and reads its own
// start-up reports: the first frame drawn, and the main menu taking taps (--stats). The time of an
// iteration is the latter; the counters are the best of the runs, as other work on the machine
// only ever adds to a start.
void BM_ColdStart(benchmark::State& state) {
    char dir[] = "/tmp/ck-bench-coldstart-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string script = std::string(dir) + "/script.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("ticks 2\nquit\n", f);
        std::fclose(f);
    }
    double bestFirst = 0, bestMenu = 0;
    for (auto _ : state) {
        const std::string cmd = std::string(CK_EXE) + " --nosound --nomusic --stats --data-dir " + dir +
                                " --script " + script + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::array<char, 512> line{};
        double first = 0, menu = 0;
        while (p && std::fgets(line.data(), line.size(), p)) {
            std::sscanf(line.data(), "[info] first frame drawn %lf ms", &first);
            std::sscanf(line.data(), "stats start_to_menu_ms %lf", &menu);
        }
        if (p) pclose(p);
        bestFirst = bestFirst == 0 ? first : std::min(bestFirst, first);
        bestMenu = bestMenu == 0 ? menu : std::min(bestMenu, menu);
        state.SetIterationTime(menu / 1000.0);
    }
    state.counters["first_frame_ms"] = bestFirst;
    state.counters["start_to_menu_ms"] = bestMenu;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
