#pragma once
#include "battle/CameraController.h"
#include "content/MapLayout.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace testing_support {

// The battle's camera on a screen of that shape, sized for it and held within the map's edges,
// as a layout check needs it (the scene's own builder reads the running mission instead).
inline CameraController* MakeBattleCamera(int width, int height, const content::MapLayout& layout) {
    engine::Screen::width = width;
    engine::Screen::height = height;
    engine::GameObject* obj = engine::World::Get().CreateObject("Main Camera");
    obj->localPosition = {0, 0, CameraController::kCameraZ};
    obj->AddComponent<engine::Camera>()->orthographicSize =
        CameraController::kMaxSize * CameraController::ScreenShapeRatio();
    auto* camera = obj->AddComponent<CameraController>();
    camera->leftBound = layout.left;
    camera->rightBound = layout.right;
    camera->bottomBound = layout.bottom;
    camera->topBound = layout.top;
    return camera;
}

}  // namespace testing_support
