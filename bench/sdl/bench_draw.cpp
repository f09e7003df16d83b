// Drawing cost under Xvfb: 2,000 rotated sprites, 200 lines and 50 texts through the game's own
// renderers, and the executable's cold start to its first drawn frame.
//   xvfb-run -a build/bench_draw
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "app/SdlDrawing.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Window() {
        SDL_Init(SDL_INIT_VIDEO);
        TTF_Init();
        window = SDL_CreateWindow("bench", 0, 0, 1280, 720, 0);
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
        TTF_Quit();
        SDL_Quit();
    }
};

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
    static Window win;
    if (!win.renderer) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    BuildScene();
    for (int i = 0; i < 10; ++i)
        app::DrawFrame(win.renderer);  // rasterise and cache first
    for (auto _ : state) {
        app::DrawFrame(win.renderer);
        SDL_RenderPresent(win.renderer);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(win.renderer, &info);
    state.SetLabel(std::string("renderer ") + info.name + ", time per iteration = one frame");
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Runs the game windowed with a one-line script and reads its own start-up report.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const char* script = "/tmp/ck-bench-coldstart.txt";
    if (FILE* f = std::fopen(script, "w")) {
        std::fputs("ticks 1\nquit\n", f);
        std::fclose(f);
    }
    double lastMs = 0;
    for (auto _ : state) {
        std::string cmd = std::string(CK_EXE) + " --nosound --script " + script + " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        std::array<char, 512> line{};
        while (p && std::fgets(line.data(), line.size(), p)) {
            double ms = 0;
            if (std::sscanf(line.data(), "[info] first frame drawn %lf ms", &ms) == 1) lastMs = ms;
        }
        if (p) pclose(p);
        state.SetIterationTime(lastMs / 1000.0);
    }
    state.counters["first_frame_ms"] = lastMs;
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
