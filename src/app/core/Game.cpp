/*
 * Carries one run from start to exit: Boot prepares the engine and content and loads the first
 * scene, then Run drives one of three loops. Content arrives through optional callbacks in one
 * slot shared by every Game, so SetContent comes before Boot, and Run expects a Boot that returned
 * true. The loops all advance the world through Tick, with BeginFrame and EndFrame around it to
 * time the frame when stats are on, and broadcast quit once they finish.
 */
#include "app/core/Game.h"

#include <fstream>
#include <sstream>

#include "app/core/Platform.h"
#include "app/core/ProcessClock.h"
#include "app/core/ScriptRunner.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/Constant.h"

namespace app {
namespace {
Game::Content& ContentSlot() {
    // Built on first use, so SetContent can be called without depending on the order of static
    // initialization.
    static Game::Content c;
    return c;
}
}  // namespace

void Game::SetContent(Content content) {
    ContentSlot() = std::move(content);
}

Game::Game(Platform& platform, Options options) : platform_(platform), options_(std::move(options)) {
    if (options_.stats) stats_ = std::make_unique<FrameStats>();
}

void Game::BeginFrame() {
    if (!stats_) return;
    frameStartMs_ = MsSinceProcessStart();
    // Remembered so that EndFrame can tell whether a tick ran in between; a windowed frame may
    // draw without ticking.
    frameStartTick_ = engine::Time::frameCount;
    menuAtFrameStart_ = engine::World::Get().CurrentScene() == Constant::SceneName::MainMenu;
}

void Game::EndFrame() {
    if (!stats_) return;
    const double now = MsSinceProcessStart();
    stats_->AddFrame(now - frameStartMs_);
    // The menu takes taps once a tick has run in it (its buttons are wired at their start) and
    // the player can see it: the end of the first such frame.
    if (menuAtFrameStart_ && engine::Time::frameCount > frameStartTick_ &&
        engine::World::Get().CurrentScene() == Constant::SceneName::MainMenu)
        stats_->MarkMenuInteractive(now);
}

void Game::Tick() {
    engine::World::Get().Tick();
}

bool Game::Boot() {
    engine::Random::Seed(options_.seed.value_or(0x5eed));
    // The overlay is set before the content callbacks run, so whatever they load can already come
    // from it.
    if (!options_.assetsDir.empty()) engine::Resources::SetOverlay(options_.assetsDir);
    engine::AudioMixer::ForceMute(engine::MixerGroup::SoundEffects, options_.noSound);
    engine::AudioMixer::ForceMute(engine::MixerGroup::Music, options_.noMusic);
    Content& c = ContentSlot();
    if (c.registerAll) c.registerAll();
    // The objects that live for the whole run start before any scene, whichever scene opens.
    if (c.boot) c.boot(options_);
    engine::World::Get().RunStartPass();
    if (c.bootFailure) {
        // An empty string means the boot succeeded; other text is logged as the reason and stops
        // the run before a scene loads.
        if (std::string why = c.bootFailure(); !why.empty()) {
            engine::Log::Errorf("cannot start: {}", why);
            return false;
        }
    }
    std::string first = c.firstScene ? c.firstScene(options_) : std::string{};
    // A scene named in the options replaces the content's choice, but it still has to pass the
    // HasScene test below.
    if (options_.scene) first = *options_.scene;
    if (first.empty() || !engine::World::Get().HasScene(first)) {
        engine::Log::Errorf("no scene to open{}{}", first.empty() ? "" : ": ", first);
        return false;
    }
    if (c.beforeFirstScene) c.beforeFirstScene(options_);
    engine::World::Get().LoadScene(first);
    return true;
}

int Game::Run(std::ostream& out) {
    // A script takes precedence over both plain loops, on a windowed platform too.
    const int status = !options_.script.empty() ? RunScript(out)
                       : !platform_.Windowed()  ? RunHeadless()
                                                : RunWindowed();
    if (stats_) stats_->Print(out);
    return status;
}

int Game::RunHeadless() {
    // A negative count selects the default of 600 ticks; zero runs none and still broadcasts quit.
    int ticks = options_.ticks < 0 ? 600 : options_.ticks;
    for (int i = 0; i < ticks; ++i) {
        if (!platform_.PumpEvents()) break;
        BeginFrame();
        Tick();
        EndFrame();
    }
    engine::World::Get().BroadcastQuit();
    return 0;
}

int Game::RunWindowed() {
    // Fixed ticks as real time asks (two per 1/60 s when fast-forwarded), a few at most per drawn
    // frame, so a slow frame never snowballs; then one draw.
    constexpr int kMaxTicksPerFrame = 4;
    double last = platform_.NowSeconds();
    double owed = 0;
    while (platform_.PumpEvents()) {
        BeginFrame();
        double now = platform_.NowSeconds();
        owed += now - last;
        last = now;
        int n = 0;
        // Fixed for the whole drawn frame: a speed change inside a tick alters the tick length at
        // once, but this limit only from the next frame.
        const int most = kMaxTicksPerFrame * engine::Time::speed;
        while (owed >= engine::Time::RealTickSeconds() && n < most) {
            const double real = engine::Time::RealTickSeconds();  // the speed may change in the tick
            Tick();
            owed -= real;
            ++n;
        }
        // Drops the backlog once the limit is hit. At speed 1 with 1/60 s ticks, a 110 ms frame
        // owes about 6.6 ticks: four run and the rest is forgotten, so the game slows down instead
        // of catching up.
        if (n >= most) owed = 0;
        platform_.Render();
        // Taken before WaitFrame, so the time spent waiting there is left out of the frame's
        // figure.
        EndFrame();
        platform_.WaitFrame();
    }
    engine::World::Get().BroadcastQuit();
    return 0;
}

int Game::RunScript(std::ostream& out) {
    std::string error;
    std::optional<std::string> text = ReadScriptFile(options_.script, error);
    if (!text) {
        engine::Log::Errorf("script: cannot read {}: {}", options_.script, error);
        return ScriptRunner::kScriptError;
    }
    ParsedScript script = ParseScript(*text);
    ScriptRunner runner(
        platform_,
        [this] {
            // The runner calls this for each step it needs, so one scripted step is exactly one
            // tick and one timed frame, with no link to real time.
            BeginFrame();
            Tick();
            if (platform_.Windowed()) platform_.Render();
            EndFrame();
        },
        out);
    int status = runner.Run(script);
    engine::World::Get().BroadcastQuit();
    return status;
}

}  // namespace app
