#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// Gives a build point of a map template its behaviour: the regular or main point component, the
// tap area, the pad's animator ("idle", "build"), the work effect ("build_tower", "upgrade") and
// the progress bar on a small world-space canvas above it. `point` is a template object.
void AttachBuildPoint(engine::GameObject* point, bool main);

// The pictures the build points draw besides their animations, and each animation controller with
// the states the points play on it.
std::vector<std::string> BuildPointSprites();
struct BuildPointAnimation {
    std::string controller;
    std::vector<std::string> states;
};
std::vector<BuildPointAnimation> BuildPointAnimations();

}  // namespace content
