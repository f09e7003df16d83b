#pragma once
#include <string_view>

namespace Gameplay {

// The interface sounds the battle's popups and buttons play, one call per sound. They go through
// one object that survives scene loads, so a sound started just before a scene change is not cut.
class InterfaceSounds {
public:
    static void Click();
    static void Confirm();
    static void Victory();
    static void Defeat();
    static void Buy();

private:
    static void Play(std::string_view clip);
};

}  // namespace Gameplay
