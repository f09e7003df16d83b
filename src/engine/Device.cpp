/*
 * Passes links to an installed opener and turns vibrations into a counted, logged camera shake.
 */
#include "engine/Device.h"

#include "engine/Camera.h"
#include "engine/Log.h"

namespace engine {
namespace {
struct DeviceState {
    std::function<bool(const std::string&)> opener;
    int vibrations = 0;
};
DeviceState& S() {
    static DeviceState s;
    return s;
}
}  // namespace

bool Device::OpenURL(std::string_view url) {
    std::string u(url);
    if (u.empty()) return false;
    // Calling an empty std::function throws, so a missing opener is handled first and reported as
    // failure.
    if (!S().opener) {
        Log::Infof("would open {}", u);
        return false;
    }
    return S().opener(u);
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    S().opener = std::move(opener);
}

void Device::Vibrate() {
    ++S().vibrations;
    Log::Info("vibrate");
    if (Camera* cam = Camera::main()) cam->Shake();
}

int Device::VibrationCount() {
    return S().vibrations;
}

void Device::ResetForTests() {
    // The installed opener survives; only the count is reset.
    S().vibrations = 0;
}

}  // namespace engine
