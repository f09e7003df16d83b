/*
 * Opens and closes a popup, keeping its flag, animator and camera in step.
 */
#include "widgets/BasePopup.h"

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "widgets/PopupCamera.h"

void BasePopup::Show() {
    isShow = true;
    go().SetActive(true);
    if (auto* cam = dynamic_cast<PopupCamera*>(camCon.Get())) cam->PopupShown();
    if (useAnimation) {
        if (engine::Animator* a = myAnim.Get()) a->SetTrigger("open");
    }
}

// With animation the object stays active so that "close" can play. The flag and the camera change
// at once, without waiting for it to end.
void BasePopup::Hide() {
    isShow = false;
    if (useAnimation) {
        if (engine::Animator* a = myAnim.Get()) a->SetTrigger("close");
    } else {
        go().SetActive(false);
    }
    if (auto* cam = dynamic_cast<PopupCamera*>(camCon.Get())) cam->PopupHidden();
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
