#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Two levels, as the game needs: information and error. Tests capture every line.
namespace Log {

enum class Level { Info, Error };

struct Line {
    Level level;
    std::string text;
};

void Info(std::string_view text);
void Error(std::string_view text);

template <typename... Args>
void Infof(fmt::format_string<Args...> f, Args&&... args) {
    Info(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void Errorf(fmt::format_string<Args...> f, Args&&... args) {
    Error(fmt::format(f, std::forward<Args>(args)...));
}

// Captured lines since the last StartCapture; capture also silences the console.
void StartCapture();
void StopCapture();
const std::vector<Line>& Captured();
bool CapturedContains(std::string_view text);
void ClearCaptured();

// Quiet mode keeps information lines off the console (headless tools).
void SetQuiet(bool quiet);

}  // namespace Log

// Scoped capture for tests.
class LogCapture {
public:
    LogCapture() { Log::StartCapture(); }
    ~LogCapture() { Log::StopCapture(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<Log::Line>& Lines() const { return Log::Captured(); }
    bool Contains(std::string_view text) const { return Log::CapturedContains(text); }
    size_t ErrorCount() const;
};

}  // namespace engine
