#pragma once
#include <SDL.h>

namespace app {

// Draws one frame of whatever the world holds: the world through the main camera, then the
// interface. Kept apart from the window so benchmarks can draw into any renderer.
void InitDrawing(SDL_Renderer* renderer);
void DrawFrame(SDL_Renderer* renderer);
void ShutdownDrawing();
void SetWindowIcon(SDL_Window* window);

}  // namespace app
