#pragma once

namespace app {

// The state dump's `audio` section, in every scene: the two mixer levels and the scene's music
// (which loop plays and at what volume of its own, so a fade shows as the volume falling).
void RegisterAudioDump();

}  // namespace app
