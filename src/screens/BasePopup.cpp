/*
 * Shows and hides a window, keeping its flag, its animation or active state, and the camera's
 * state in step.
 */
#include "screens/BasePopup.h"

#include "battle/CameraController.h"
#include "engine/GameObject.h"
#include "engine/RefRemapper.h"

void BasePopup::Show() {
    isShow = true;
    go().SetActive(true);
    if (CameraController* cam = camCon.Get()) cam->SetState(CameraController::CAMERA_STATE::UI);
    if (useAnimation) {
        if (engine::Animator* a = myAnim.Get()) a->SetTrigger("open");
    }
}

void BasePopup::Hide() {
    // The flag drops at once, though an animated window stays active so that "close" can play. The
    // camera returns to FREE whatever state it had before Show.
    isShow = false;
    if (useAnimation) {
        if (engine::Animator* a = myAnim.Get()) a->SetTrigger("close");
    } else {
        go().SetActive(false);
    }
    if (CameraController* cam = camCon.Get()) cam->SetState(CameraController::CAMERA_STATE::FREE);
}

void BasePopup::Start() {
    if (useAnimation) {
        if (engine::Animator* a = myAnim.Get()) a->SetEnabled(true);
    }
}

void BasePopup::RemapReferences(engine::RefRemapper& remap) {
    remap(myAnim);
    remap(camCon);
}
