#pragma once

namespace content {

// A small scene that shows what the engine draws: sprites, lines, text, a button, particles.
// The presentation tests take screenshots of it.
void RegisterDemoScene();

}  // namespace content
