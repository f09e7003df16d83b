#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The phone's services, as a desktop can offer them. The platform installs the link opener;
// headless runs only log what would have happened.
class Device {
public:
    // Opens an app link or a web address. Only links from the game's settings are ever passed;
    // the platform opens them without any shell. False when nothing could open it.
    static bool OpenURL(std::string_view url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    // The phone's vibration: a short shake of the main camera plus an information line.
    static void Vibrate();
    static int VibrationCount();
    static void ResetForTests();
};

}  // namespace engine
