#pragma once
#include <string>

namespace app {

// What the game loop needs from a platform: a window and its events, or nothing at all.
class Platform {
public:
    virtual ~Platform() = default;
    // Feeds pending window and device events to the engine's input; false once quitting was asked.
    virtual bool PumpEvents() = 0;
    // Draws the current frame (nothing headless).
    virtual void Render() = 0;
    // Saves the drawn frame as PNG; false with a logged reason when it cannot.
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool Windowed() const = 0;
    // Monotonic real time in seconds, for pacing the loop.
    virtual double NowSeconds() = 0;
    // Waits until the next frame is due (vsync or a sleep); headless returns at once.
    virtual void WaitFrame() {}
};

// No window and no sound device: the game ticks as fast as it can.
class HeadlessPlatform : public Platform {
public:
    bool PumpEvents() override { return true; }
    void Render() override {}
    bool Screenshot(const std::string& path) override;
    bool Windowed() const override { return false; }
    double NowSeconds() override;
};

}  // namespace app
