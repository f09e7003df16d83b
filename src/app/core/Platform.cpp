/*
 * Gives the headless platform a screenshot call that logs an error and fails, and a steady clock
 * whose readings mean something only as differences.
 */
#include "app/core/Platform.h"

#include <chrono>

#include "engine/Log.h"

namespace app {

bool HeadlessPlatform::Screenshot(const std::string& path) {
    engine::Log::Errorf("screenshot {}: headless runs draw nothing", path);
    return false;
}

double HeadlessPlatform::NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace app
