#include "content/Content.h"

#include "content/DemoScene.h"

namespace content {

void RegisterAll() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterDemoScene();
}

void Boot() {}

std::string FirstScene() {
    return "Demo";
}

void PrepareMission(int /*mapId*/) {}

}  // namespace content
