/*
 * Runs the game in an SDL window. Open starts SDL, makes the window and renderer, then sets up
 * drawing, audio and the link opener; the destructor takes all of it down. Between them the caller
 * pumps events, which become engine input in renderer pixels, then renders and waits for the next
 * frame. The engine's screen size is shared state: UpdateScreenSize writes it, and both mouse and
 * touch positions are scaled by it. Drawing itself is left to the drawing functions of the app
 * namespace.
 */
#include "app/SdlPlatform.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <vector>

#include "app/SdlDrawing.h"
#include "app/core/ProcessClock.h"
#include "engine/Audio.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/sdl/SdlAudio.h"

namespace app {

// The order matters. The engine lets go of the link opener and the audio backend before audio
// closes, and the drawing objects go before the renderer that owns their textures. The null checks
// cover an Open that stopped before the window or the renderer existed.
SdlPlatform::~SdlPlatform() {
    engine::Device::SetUrlOpener(nullptr);
    engine::Audio::SetBackend(nullptr);
    engine::sdl::CloseSdlAudio();
    ShutdownDrawing();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

// Returns false as soon as the video system, the window or the renderer fails, leaving what was
// already made to the destructor. Font, image and audio trouble does not stop the start.
bool SdlPlatform::Open(const Options& o) {
    // Touch screens: real touches come as finger events; the mouse events SDL makes from them are
    // dropped below so no tap counts twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");  // keep the screen awake
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        engine::Log::Errorf("cannot start the video system: {}", SDL_GetError());
        return false;
    }
    if (TTF_Init() != 0) engine::Log::Errorf("cannot start the font system: {}", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Cloudkeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                               flags);
    if (!window_) {
        engine::Log::Errorf("cannot open a window: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    // Scripts drive ticks themselves: no vsync there, so they run as fast as drawing allows. Nor
    // with --stats, where a present waiting for the display would hide what a frame costs.
    renderer_ = CreateGameRenderer(window_, o.script.empty() && !o.stats);
    if (!renderer_) {
        engine::Log::Errorf("cannot draw in the window: {}", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // Read back from the renderer because SDL may not grant the vsync that was asked for.
    // WaitFrame relies on the real answer: it paces frames only when presenting does not.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetWindowIcon(window_);
    // Needs the renderer, and gives the engine a real screen size before anything is laid out or
    // drawn.
    UpdateScreenSize();
    // Has to come before UseSpriteDiskCache, which does nothing while there is no sprite cache.
    InitDrawing(renderer_);
    // Drawing the menu's and the curtain's art is most of a start; later starts read it back.
    UseSpriteDiskCache(engine::DataFolder::Path() / "cache" / "sprites");
    if (auto audio = engine::sdl::OpenSdlAudio()) engine::Audio::SetBackend(std::move(audio));
    engine::Device::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        engine::Log::Errorf("cannot open {}: {}", url, SDL_GetError());
        return false;
    });
    lastPresent_ = NowSeconds();
    return true;
}

void SdlPlatform::UpdateScreenSize() {
    // If SDL cannot tell the size, both stay 0 and the last good size is kept, so layout never
    // sees an empty screen.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w > 0 && h > 0) {
        engine::Screen::width = w;
        engine::Screen::height = h;
    }
}

SDL_FPoint SdlPlatform::ToPixels(float x, float y) const {
    // Lay out by the renderer's output size: high-DPI windows report events in points.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // In a window 800 points wide with an output of 1600 pixels, x = 100 becomes 100 * 1600 / 800
    // = 200. The max keeps a zero window size from dividing by zero.
    return {x * static_cast<float>(engine::Screen::width) / static_cast<float>(std::max(ww, 1)),
            y * static_cast<float>(engine::Screen::height) / static_cast<float>(std::max(wh, 1))};
}

// Empties the whole queue even after a quit event, then returns false from that call on, since
// quit_ is never cleared.
bool SdlPlatform::PumpEvents() {
    using engine::Input;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine::World::Get().BroadcastFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine::World::Get().BroadcastFocus(true);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    SDL_FPoint p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    Input::PointerDown({p.x, p.y});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    SDL_FPoint p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                    Input::PointerUp({p.x, p.y});
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                {
                    SDL_FPoint p = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                    Input::PointerMove({p.x, p.y});
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                Input::Wheel(e.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so they scale straight to
                // pixels without ToPixels: 0.5 on a 1600 pixel wide screen is 800.
                engine::Vec2 p{e.tfinger.x * static_cast<float>(engine::Screen::width),
                               e.tfinger.y * static_cast<float>(engine::Screen::height)};
                auto phase = e.type == SDL_FINGERDOWN ? engine::TouchPhase::Began
                             : e.type == SDL_FINGERUP ? engine::TouchPhase::Ended
                                                      : engine::TouchPhase::Moved;
                // SDL's finger ids have 64 bits. Keeping the low 31 makes an int that is never
                // negative and stays the same from touch to release.
                Input::TouchEvent(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase, p);
                break;
            }
            case SDL_KEYDOWN:
                // A held key repeats its down event; dropping the repeats makes one press one step
                // back.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::BackKey();
                break;
            default:
                break;
        }
    }
    return !quit_;
}

void SdlPlatform::Render() {
    DrawFrame(renderer_);
    SDL_RenderPresent(renderer_);
    // WaitFrame measures from here, so the time spent presenting is not counted as part of the
    // next frame.
    lastPresent_ = NowSeconds();
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        engine::Log::Infof("first frame drawn {:.0f} ms after start", MsSinceProcessStart());
    }
}

void SdlPlatform::WaitFrame() {
    if (vsync_) return;
    // Without vsync, keep to about 60 frames a second rather than spinning.
    double due = lastPresent_ + 1.0 / 60.0;
    double now = NowSeconds();
    // The cast cuts to whole milliseconds: with 10.7 ms left it sleeps for 10. A frame that is
    // already late does not wait at all.
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
}

// Counts from an arbitrary point, so only differences between two readings mean anything.
double SdlPlatform::NowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlPlatform::Screenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The back buffer holds the frame just drawn (Render presents, so draw it again first).
    DrawFrame(renderer_);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        engine::Log::Errorf("screenshot {}: {}", path, SDL_GetError());
        return false;
    }
    // The pixels must be read before the present below, after which the back buffer's content is
    // undefined. The read uses the surface's own format and pitch, so rows land where the PNG
    // writer expects them.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) engine::Log::Errorf("screenshot {}: {}", path, SDL_GetError());
    SDL_FreeSurface(s);
    SDL_RenderPresent(renderer_);
    return ok;
}

}  // namespace app
