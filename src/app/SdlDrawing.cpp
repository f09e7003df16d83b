#include "app/SdlDrawing.h"

#include "engine/Camera.h"

namespace app {

void InitDrawing(SDL_Renderer*) {}

void DrawFrame(SDL_Renderer* renderer) {
    engine::Color bg = engine::Color::FromRgb(0x1d2733);
    if (engine::Camera* cam = engine::Camera::main()) bg = cam->backgroundColor;
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(bg.r * 255), static_cast<Uint8>(bg.g * 255),
                           static_cast<Uint8>(bg.b * 255), 255);
    SDL_RenderClear(renderer);
}

void ShutdownDrawing() {}

void SetWindowIcon(SDL_Window*) {}

}  // namespace app
