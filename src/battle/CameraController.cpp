/*
 * Moves and zooms an orthographic view inside the map's rectangle. Start derives the size range
 * and the limits of the view's centre from the screen's shape, and each zoom recomputes those
 * limits, since a larger view leaves its centre less room. Update works as a state machine: a
 * press turns FREE into MOVE, two touches force ZOOM, and a release or a lifted finger returns to
 * FREE. Other states set from outside block drag and wheel until something sets FREE again.
 */
#include "battle/CameraController.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MotionSystem.h"

namespace {

// The middle of the range when the map is narrower than the view, so the view stays centred.
float ClampOrCentre(float v, float lo, float hi) {
    return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
}

}  // namespace

CameraController* CameraController::Instance() {
    CameraController* cam = instance_.Get();
    return cam && !cam->go().IsDestroyed() ? cam : nullptr;
}

float CameraController::ScreenShapeRatio() {
    const float w = static_cast<float>(engine::Screen::width);
    const float h = static_cast<float>(engine::Screen::height);
    // A 4:3 screen gives 0.75 / 0.5625 = 1.33, so its size range becomes about 5.33 to 7.68. An
    // unknown screen size counts as 16:9.
    return w > 0 && h > 0 ? (h / w) / (9.0f / 16.0f) : 1.0f;
}

void CameraController::Awake() {
    instance_.Set(this);
}

void CameraController::Start() {
    instance_.Set(this);
    screenRatio = engine::Screen::height > 0
                      ? static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height)
                      : 1.0f;
    minSize_ = kMinSize * ScreenShapeRatio();
    maxSize_ = kMaxSize * ScreenShapeRatio();
    // Needs screenRatio from above, and must come before the clamp, which reads the limits.
    ComputeLimits();
    ClampPosition();  // a view wider or taller than the map is centred on it
    cameraState = CAMERA_STATE::FREE;
}

void CameraController::OnDestroy() {
    // Clears the instance only if it is still this controller, so a late destroy does not unset a
    // successor.
    instance_.ResetIf(this);
}

engine::Camera* CameraController::Cam() const {
    if (auto* own = go().GetComponent<engine::Camera>()) return own;
    return engine::Camera::main();
}

engine::Vec3 CameraController::PointerWorld() const {
    engine::Camera* cam = Cam();
    return cam ? cam->ScreenToWorldPoint(engine::Input::mousePosition()) : engine::Vec3{};
}

void CameraController::ComputeLimits() {
    engine::Camera* cam = Cam();
    const float s = cam ? cam->orthographicSize : 0;
    // The size is half the visible height, and times screenRatio half the width. With the default
    // bounds on 16:9, size 4 leaves the centre 1.76 up or down and about 3.13 sideways; size 5.76
    // leaves it no room at all.
    topLimit = topBound - s;
    bottomLimit = bottomBound + s;
    leftLimit = leftBound + s * screenRatio;
    rightLimit = rightBound - s * screenRatio;
}

engine::Vec3 CameraController::Clamped(engine::Vec3 to) const {
    return {ClampOrCentre(to.x, leftLimit, rightLimit), ClampOrCentre(to.y, bottomLimit, topLimit), kCameraZ};
}

void CameraController::MoveTo(engine::Vec3 to) {
    go().SetPosition(Clamped(to));
}

void CameraController::GlideTo(engine::Vec3 from, engine::Vec3 to, float seconds) {
    // Ends an earlier glide first; two running at once would both write the position every frame.
    engine::Motions().Kill(&go());
    const engine::Vec3 a = Clamped(from), b = Clamped(to);
    go().SetPosition(a);
    // The motion holds a handle, not a raw pointer, so a step after the controller is gone does
    // nothing.
    engine::Ref<CameraController> self(this);
    engine::Motions()
        .Value(&go(), 0, 1, seconds,
               [self, a, b](float k) {
                   if (CameraController* c = self.Get()) c->MoveTo(a + (b - a) * k);
               })
        .SetEase(engine::EaseType::OutCubic)
        .SetRealTime();
}

void CameraController::ClampPosition() {
    engine::Vec3 p = go().Position();
    p.x = ClampOrCentre(p.x, leftLimit, rightLimit);
    p.y = ClampOrCentre(p.y, bottomLimit, topLimit);
    p.z = kCameraZ;
    go().SetPosition(p);
}

void CameraController::Zoom(float sizeChange) {
    engine::Camera* cam = Cam();
    if (!cam) return;
    cam->orthographicSize = std::clamp(cam->orthographicSize + sizeChange, minSize_, maxSize_);
    // The limits depend on the size just changed. Zooming out near an edge shrinks them, and the
    // clamp then pulls the view back inside.
    ComputeLimits();
    ClampPosition();
}

void CameraController::Update() {
    using engine::Input;
    bool released = false;
    if (cameraState == CAMERA_STATE::MOVE) {
        // The map follows the finger.
        const engine::Vec3 d = PointerWorld() - oldMousePos;
        // Moving the camera against the pointer's travel keeps the grabbed world point under the
        // finger.
        go().SetPosition(go().Position() - d);
        // Read before the clamp, this is still the grabbed point. After a drag past an edge the
        // view therefore stays put until the finger has come back as far.
        oldMousePos = PointerWorld();
        ClampPosition();
        if (Input::GetMouseButtonUp()) {
            cameraState = CAMERA_STATE::FREE;
            released = true;
        }
    } else if (cameraState == CAMERA_STATE::FREE && Input::GetMouseButtonDown()) {
        engine::Motions().Kill(&go());  // the finger takes over from a glide
        cameraState = CAMERA_STATE::MOVE;
        oldMousePos = PointerWorld();
    }
    if (!released && cameraState == CAMERA_STATE::ZOOM) {
        if (Input::touchCount() == 2) {
            const engine::Touch& t0 = Input::GetTouch(0);
            const engine::Touch& t1 = Input::GetTouch(1);
            const float before =
                ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Length();
            const float now = (t0.position - t1.position).Length();
            // Fingers going from 200 to 250 pixels apart give -50 * 0.01, so the size drops by
            // 0.5.
            Zoom((before - now) * orthoZoomSpeed);  // fingers moving apart zoom in
        } else {
            cameraState = CAMERA_STATE::FREE;
        }
    }
    // Comes after the zoom branch, so the first frame with two fingers only switches the state and
    // zooming starts on the next.
    if (Input::touchCount() == 2) cameraState = CAMERA_STATE::ZOOM;

    // The desktop's wheel zooms too, but only where a drag would pan.
    const float wheel = Input::mouseScrollDelta();
    if (wheel != 0 && (cameraState == CAMERA_STATE::FREE || cameraState == CAMERA_STATE::MOVE)) {
        Zoom(-wheel * wheelZoomStep);
        // The zoom changed which world point lies under the pointer; with the old one the next pan
        // frame would jump.
        if (cameraState == CAMERA_STATE::MOVE) oldMousePos = PointerWorld();
    }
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
