#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "foundation/SceneInstance.h"
#include "widgets/PopupCamera.h"

namespace engine {
class Camera;
}

// The battle camera: pans with a drag and zooms with a pinch (or the mouse wheel) inside the map's
// bounds, and tells every touch handler what a tap means now through its state. It reads real
// input every frame, whatever the time scale, so the field can be looked over while frozen.
// Sits on the object of the camera it moves.
class CameraController : public engine::ComponentT<CameraController>, public PopupCamera {
public:
    CK_CLASS_NAME(CameraController);
    enum class CAMERA_STATE { FREE = 0, MOVE = 1, ZOOM = 2, TARGET = 3, SELECT = 4, UI = 5 };

    // The camera's size (half the visible height) stays within these while zooming on a 16:9
    // screen; other shapes scale the range by their height per width against 9/16, so every
    // screen zooms between the same widths and the widest view never shows past a 16:9 map.
    static constexpr float kMinSize = 4.0f;
    static constexpr float kMaxSize = 5.76f;
    // Height / width of the screen against the 16:9 design (1 at 16:9, 4/3 at 4:3).
    static float ScreenShapeRatio();
    static constexpr float kCameraZ = -10.0f;

    CAMERA_STATE cameraState = CAMERA_STATE::FREE;
    // Set while a battle item waits under its cover or follows the finger: the TARGET state is
    // the item's then, and other aimers (the autobot's rally flag) leave the pointer to it.
    bool itemAiming = false;

private:
    CAMERA_STATE prevState = CAMERA_STATE::FREE;  // kept for the other pieces; the camera ignores it
    float screenRatio = 16.0f / 9.0f;

public:
    // The map's edges in world units.
    float topBound = 5.76f, bottomBound = -5.76f, leftBound = -10.24f, rightBound = 10.24f;

private:
    float topLimit = 0, bottomLimit = 0, leftLimit = 0, rightLimit = 0;  // the centre's range

public:
    float orthoZoomSpeed = 0.01f;  // size per pixel of pinch change
    float wheelZoomStep = 0.25f;   // size per wheel step (desktop)

private:
    engine::Vec3 oldMousePos{};  // the world point under the pointer at the last pan frame

public:
    // The controller of the current battle scene (null elsewhere).
    static CameraController* Instance();
    static const char* StateName(CAMERA_STATE s);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetState(CAMERA_STATE s) { cameraState = s; }
    // Where the view's centre may go: `to` kept within the limits (z as the camera's).
    engine::Vec3 Clamped(engine::Vec3 to) const;
    // Places the view at once, kept within the limits.
    void MoveTo(engine::Vec3 to);
    // Eases the view from `from` to `to` (within the limits) over real seconds, so it moves
    // while the game is paused too; a drag or a pinch takes over from it.
    void GlideTo(engine::Vec3 from, engine::Vec3 to, float seconds);
    // An open popup holds the camera in its UI state; hiding any popup frees it.
    void PopupShown() override { SetState(CAMERA_STATE::UI); }
    void PopupHidden() override { SetState(CAMERA_STATE::FREE); }

    float MinSize() const { return minSize_; }
    float MaxSize() const { return maxSize_; }
    float TopLimit() const { return topLimit; }
    float BottomLimit() const { return bottomLimit; }
    float LeftLimit() const { return leftLimit; }
    float RightLimit() const { return rightLimit; }

private:
    engine::Camera* Cam() const;
    engine::Vec3 PointerWorld() const;
    void ComputeLimits();
    void ClampPosition();
    void Zoom(float sizeChange);

    // Kept by the world, so a handle left over from another world can never be taken for one.
    static constexpr SceneInstance<CameraController> instance_{};
    float minSize_ = kMinSize, maxSize_ = kMaxSize;  // for this screen's shape
};
