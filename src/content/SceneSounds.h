#pragma once
#include <string_view>

class AudioController;
class BGMController;

namespace content {

// The mixer's switch listener, kept for the whole run; made before the stored switches are read.
AudioController* MakeAudioController();
// A scene's background music on its own looping source in the music group.
BGMController* MakeSceneMusic(std::string_view clip);
// The battle's loop: two tunes, taken in turn by mission.
std::string_view BattleMusic(int mapId);
// The battle's players of the death, build and projectile sounds, with their voices; every
// effect clip is synthesised here, before the battle's first frame.
void MakeBattleSoundPlayers();

}  // namespace content
