#include "content/DemoScene.h"

#include "engine/Camera.h"
#include "engine/World.h"

namespace content {

void RegisterDemoScene() {
    engine::World::Get().RegisterScene("Demo", [] {
        engine::GameObject* cam = engine::World::Get().CreateObject("Main Camera");
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>()->orthographicSize = 5.76f;
    });
}

}  // namespace content
