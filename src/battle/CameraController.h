#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"

// The battle camera: pans with a drag and zooms with a pinch inside the map's bounds, and tells
// every touch handler what a tap means now through its state.
class CameraController : public engine::ComponentT<CameraController> {
public:
    CK_CLASS_NAME(CameraController);
    enum class CAMERA_STATE { FREE = 0, MOVE = 1, ZOOM = 2, TARGET = 3, SELECT = 4, UI = 5 };

    CAMERA_STATE cameraState = CAMERA_STATE::FREE;
    float topBound = 5.76f, bottomBound = -5.76f, leftBound = -10.24f, rightBound = 10.24f;
    float orthoZoomSpeed = 0.01f;

    // The controller of the current battle scene (null elsewhere).
    static CameraController* Instance() { return instance_.Get(); }
    static const char* StateName(CAMERA_STATE s);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetState(CAMERA_STATE s) { cameraState = s; }

private:
    static inline engine::Ref<CameraController> instance_;
};
