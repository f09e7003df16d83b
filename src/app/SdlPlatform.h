#pragma once
#include <SDL.h>

#include <string>

#include "app/core/Options.h"
#include "app/core/Platform.h"

namespace app {

// The game in a real window: SDL2 events become engine input, frames are drawn with the
// accelerated renderer (software when there is none) and vsync.
class SdlPlatform : public Platform {
public:
    SdlPlatform() = default;
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool Open(const Options& options);
    bool PumpEvents() override;
    void Render() override;
    bool Screenshot(const std::string& path) override;
    bool Windowed() const override { return true; }
    double NowSeconds() override;
    void WaitFrame() override;

    SDL_Renderer* renderer() const { return renderer_; }

private:
    void UpdateScreenSize();
    SDL_FPoint ToPixels(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool quit_ = false;
    bool firstFrameShown_ = false;
    double lastPresent_ = 0;
};

}  // namespace app
