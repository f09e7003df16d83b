#pragma once
#include <SDL.h>

#include <filesystem>

namespace app {

// Draws one frame of whatever the world holds: the world through the main camera, then the
// interface. Kept apart from the window so benchmarks can draw into any renderer.
// The renderer the game draws with: OpenGL ES 2 where the system has it (measured fastest on
// Mesa's software GL too), else any accelerated renderer, else SDL's software renderer.
SDL_Renderer* CreateGameRenderer(SDL_Window* window, bool vsync);
void InitDrawing(SDL_Renderer* renderer);
void DrawFrame(SDL_Renderer* renderer);
// Keeps the pictures of large art between runs in `folder` (the game's: in its data folder).
void UseSpriteDiskCache(const std::filesystem::path& folder);
void ShutdownDrawing();
void SetWindowIcon(SDL_Window* window);

}  // namespace app
