#include "battle/CameraController.h"

void CameraController::Awake() {
    instance_ = engine::Ref<CameraController>(this);
}
void CameraController::Start() {
    cameraState = CAMERA_STATE::FREE;
}
void CameraController::Update() {}
void CameraController::OnDestroy() {
    if (instance_.Raw() == this) instance_.Reset();
}

const char* CameraController::StateName(CAMERA_STATE s) {
    switch (s) {
        case CAMERA_STATE::FREE:
            return "FREE";
        case CAMERA_STATE::MOVE:
            return "MOVE";
        case CAMERA_STATE::ZOOM:
            return "ZOOM";
        case CAMERA_STATE::TARGET:
            return "TARGET";
        case CAMERA_STATE::SELECT:
            return "SELECT";
        case CAMERA_STATE::UI:
            return "UI";
    }
    return "FREE";
}
