#pragma once
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class CameraController;

// Base of every window that opens over a scene. With `useAnimation` it stays active and moves in
// and out through the animator's "open" and "close" triggers; otherwise showing activates it and
// hiding deactivates it. A camera reference holds that camera in its UI state while it is open.
class BasePopup : public engine::ComponentT<BasePopup> {
public:
    CK_CLASS_NAME(BasePopup);
    bool useAnimation = false;
    engine::Ref<engine::Animator> myAnim;
    engine::Ref<CameraController> camCon;

    virtual void Show();
    virtual void Hide();
    bool IsShow() const { return isShow; }
    void SetIsShow(bool v) { isShow = v; }

    void Start() override;
    void RemapReferences(engine::RefRemapper& remap) override;

protected:
    bool isShow = false;
};
