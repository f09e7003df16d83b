/*
 * Sends log lines to an in-memory list while a capture is open, and otherwise to an spdlog logger
 * on standard error. Info and Error meet in Write, which reads one process-wide state that the
 * capture and quiet calls change.
 */
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    bool capturing = false;
    int captureDepth = 0;
    bool quiet = false;
    std::vector<Log::Line> captured;
    std::shared_ptr<spdlog::logger> logger;

    spdlog::logger& Logger() {
        // Made on first console output, so a run whose lines are all captured creates no logger.
        if (!logger) {
            // Errors and information both go to standard error: standard output belongs to the
            // automation script's dumps.
            logger = spdlog::stderr_color_mt("cloudkeep");
            logger->set_pattern("[%l] %v");
        }
        return *logger;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(Log::Level level, std::string_view text) {
    LogState& s = State();
    // Checked before quiet, so a capture holds information lines in quiet mode too.
    if (s.capturing) {
        s.captured.push_back({level, std::string(text)});
        return;
    }
    if (level == Log::Level::Error) {
        // The text goes in as an argument, so braces inside it are not read as format fields.
        s.Logger().error("{}", text);
    } else if (!s.quiet) {
        s.Logger().info("{}", text);
    }
}

}  // namespace

namespace Log {

void Info(std::string_view text) {
    Write(Level::Info, text);
}
void Error(std::string_view text) {
    Write(Level::Error, text);
}

// Captures nest: an inner capture sees the outer one's lines and leaves them in place.
void StartCapture() {
    if (State().captureDepth++ == 0) State().captured.clear();
    State().capturing = true;
}
void StopCapture() {
    // A stop without a start leaves the depth at 0. The lines stay readable after the last stop,
    // until the next outermost start or ClearCaptured.
    if (State().captureDepth > 0) --State().captureDepth;
    State().capturing = State().captureDepth > 0;
}
const std::vector<Line>& Captured() {
    return State().captured;
}
bool CapturedContains(std::string_view text) {
    for (const Line& l : State().captured) {
        if (l.text.find(text) != std::string::npos) return true;
    }
    return false;
}
void ClearCaptured() {
    State().captured.clear();
}
void SetQuiet(bool quiet) {
    State().quiet = quiet;
}

}  // namespace Log

size_t LogCapture::ErrorCount() const {
    size_t n = 0;
    for (const Log::Line& l : Lines())
        n += l.level == Log::Level::Error;
    return n;
}

}  // namespace engine
