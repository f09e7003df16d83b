#pragma once
#include <string>

#include "content/ContentReport.h"

namespace engine {
class GameObject;
}

namespace content {

// Files the game uses by name that must exist: each animation frame's sprite, and for every unit
// template each animator's controller file and each sound source's sound description.
void CheckReferences(ContentReport& report);

// The animators and sound sources of one object and its children; `file` names it in the report.
void CheckObjectReferences(ContentReport& report, const std::string& file, const engine::GameObject& object);
// Every frame of every animation controller names a sprite that exists.
void CheckAnimationFrames(ContentReport& report);

}  // namespace content
