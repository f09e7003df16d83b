#include "app/core/Game.h"

#include <fstream>
#include <sstream>

#include "app/core/Platform.h"
#include "app/core/ScriptRunner.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace app {
namespace {
Game::Content& ContentSlot() {
    static Game::Content c;
    return c;
}
}  // namespace

void Game::SetContent(Content content) {
    ContentSlot() = std::move(content);
}

Game::Game(Platform& platform, Options options) : platform_(platform), options_(std::move(options)) {}

void Game::Tick() {
    engine::World::Get().Tick();
}

bool Game::Boot() {
    engine::Random::Seed(options_.seed.value_or(0x5eed));
    if (!options_.assetsDir.empty()) engine::Resources::SetOverlay(options_.assetsDir);
    engine::AudioMixer::ForceMute(engine::MixerGroup::SoundEffects, options_.noSound);
    engine::AudioMixer::ForceMute(engine::MixerGroup::Music, options_.noMusic);
    Content& c = ContentSlot();
    if (c.registerAll) c.registerAll();
    // The objects that live for the whole run start before any scene, whichever scene opens.
    if (c.boot) c.boot(options_);
    engine::World::Get().RunStartPass();
    std::string first = c.firstScene ? c.firstScene(options_) : std::string{};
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
    if (!options_.script.empty()) return RunScript(out);
    if (!platform_.Windowed()) return RunHeadless();
    return RunWindowed();
}

int Game::RunHeadless() {
    int ticks = options_.ticks < 0 ? 600 : options_.ticks;
    for (int i = 0; i < ticks; ++i) {
        if (!platform_.PumpEvents()) break;
        Tick();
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
        double now = platform_.NowSeconds();
        owed += now - last;
        last = now;
        int n = 0;
        const int most = kMaxTicksPerFrame * engine::Time::speed;
        while (owed >= engine::Time::RealTickSeconds() && n < most) {
            const double real = engine::Time::RealTickSeconds();  // the speed may change in the tick
            Tick();
            owed -= real;
            ++n;
        }
        if (n >= most) owed = 0;
        platform_.Render();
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
            Tick();
            if (platform_.Windowed()) platform_.Render();
        },
        out);
    int status = runner.Run(script);
    engine::World::Get().BroadcastQuit();
    return status;
}

}  // namespace app
