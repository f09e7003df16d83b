#pragma once

namespace content {

// The checks of the art, animation and sound files (the engine's own lint of each kind).
void RegisterEngineContentChecks();

}  // namespace content
