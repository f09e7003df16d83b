#pragma once
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/core/FrameStats.h"
#include "app/core/Options.h"

namespace app {

class Platform;

// Starts the game on a platform and runs its loop: the boot step, then the first scene, then
// fixed ticks as real time asks (windowed), as fast as possible (headless) or as a script says.
class Game {
public:
    // Hooks the content layer installs before Boot: what to register, which objects live for the
    // whole run, and which scene opens first for the given options.
    struct Content {
        std::function<void()> registerAll;
        std::function<void(const Options&)> boot;
        std::function<std::string(const Options&)> firstScene;
        std::function<void(const Options&)> beforeFirstScene;  // e.g. --mission sets the running mission
        // After the boot objects started: why the game cannot be played (empty when it can).
        std::function<std::string()> bootFailure;
    };
    static void SetContent(Content content);

    Game(Platform& platform, Options options);
    // Seeds, sets folders, registers content, makes the boot objects and lets them start, then
    // loads the first scene. False when the first scene does not exist.
    bool Boot();
    int Run(std::ostream& out);

    void Tick();

private:
    int RunWindowed();
    int RunHeadless();
    int RunScript(std::ostream& out);
    // Time one loop step (its ticks and its drawing, not the wait for the next frame) for --stats.
    void BeginFrame();
    void EndFrame();

    Platform& platform_;
    Options options_;
    std::unique_ptr<FrameStats> stats_;  // only with --stats
    double frameStartMs_ = 0;
    uint64_t frameStartTick_ = 0;
    bool menuAtFrameStart_ = false;
};

}  // namespace app
