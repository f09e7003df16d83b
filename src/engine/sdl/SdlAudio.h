#pragma once
#include <memory>

#include "engine/Audio.h"

namespace engine::sdl {

// Opens the sound device through SDL_mixer and returns a backend that plays the game's clips.
// With no device it retries with SDL's dummy driver and goes on silently; null only if even that
// fails (the caller keeps the silent backend).
std::unique_ptr<AudioBackend> OpenSdlAudio();
void CloseSdlAudio();

}  // namespace engine::sdl
