#include "engine/RunState.h"

#include "engine/Input.h"
#include "engine/Time.h"

namespace engine {
namespace {

constinit RunState current;

static_assert(RunState{}.screenWidth == Screen::kReferenceWidth &&
                  RunState{}.screenHeight == Screen::kReferenceHeight,
              "a new run starts on the reference screen");

}  // namespace

RunState& RunState::Current() {
    return current;
}

// The names the game reads and writes, bound once to the one state (at compile time, so they are
// valid before any other initialiser runs).
constinit int& Time::speed = current.speed;
constinit float& Time::timeScale = current.timeScale;
constinit float& Time::deltaTime = current.deltaTime;
constinit float& Time::unscaledDeltaTime = current.unscaledDeltaTime;
constinit double& Time::time = current.time;
constinit double& Time::unscaledTime = current.unscaledTime;
constinit uint64_t& Time::frameCount = current.frameCount;
constinit int& Screen::width = current.screenWidth;
constinit int& Screen::height = current.screenHeight;

}  // namespace engine
