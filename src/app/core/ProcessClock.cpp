/*
 * Keeps one start time, set during static initialisation, and measures against it on a clock that
 * never runs backwards.
 */
#include "app/core/ProcessClock.h"

#include <chrono>

namespace app {
namespace {
const auto kProcessStart = std::chrono::steady_clock::now();
}  // namespace

double MsSinceProcessStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kProcessStart)
        .count();
}

}  // namespace app
